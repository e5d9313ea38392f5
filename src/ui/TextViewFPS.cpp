#include "ui/TextViewFPS.h"

#include <cmath>
#include <cstdio>

#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

std::string TextViewFPS::FormatRate(float rate) {
  if (std::isinf(rate)) return "\u221E";
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(rate));
  return text;
}

void TextViewFPS::OnCreate() { text = GetNode().GetComponent<platform::Text>(); }

void TextViewFPS::OnUpdate() {
  // Scaled frame time, as the game feels it: a raised time scale reads as a lower rate.
  deltaTime += (GetScene().DeltaTime() - deltaTime) * SMOOTHING;
  const float rate = 1.0f / deltaTime;
  if (text) text->SetText(FormatRate(rate));
  if (rate < MIN_FPS) platform::Log::Info("Low FPS << 56");
}
