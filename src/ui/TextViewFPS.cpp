#include "ui/TextViewFPS.h"

#include <cmath>
#include <cstdio>

#include "platform/Engine.h"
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

void TextViewFPS::OnCreate() {
  text = GetNode().GetComponent<platform::Text>();
  ShowIfAsked();
}

void TextViewFPS::OnUpdate() {
  platform::Engine& engine = GetEngine();
  if (engine.GetInput().WasPressed(platform::Input::kFrameRate)) engine.SetFrameRateShown(!engine.FrameRateShown());
  ShowIfAsked();
  // Scaled frame time, as the game feels it: a raised time scale reads as a lower rate. A frame of no game time
  // (pause, game over) would only drive the average to 0 and the rate to absurd heights.
  const float frameTime = GetScene().DeltaTime();
  if (frameTime <= 0) return;
  deltaTime += (frameTime - deltaTime) * SMOOTHING;
  const float rate = 1.0f / deltaTime;
  if (text) text->SetText(FormatRate(rate));
  if (rate < MIN_FPS) platform::Log::Info("Low FPS << 56");
}

void TextViewFPS::ShowIfAsked() {
  if (text) text->SetEnabled(GetEngine().FrameRateShown());
}
