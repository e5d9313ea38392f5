#include "ui/TextViewFPS.h"

#include <cmath>
#include <cstdio>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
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
  // Scaled frame time, as the game feels it: a raised time scale reads as a lower rate. A frame of no game time
  // (pause, game over) would only drive the average to 0 and the rate to absurd heights.
  const float frameTime = GetScene().DeltaTime();
  if (frameTime > 0) {
    deltaTime += (frameTime - deltaTime) * kSmoothing;
    if (1.0f / deltaTime < kMinFps) platform::Log::Info("Low FPS << 56");
  }
  ShowIfAsked();
}

void TextViewFPS::ShowIfAsked() {
  if (!text) return;
  const bool shown = GetEngine().FrameRateShown();
  text->SetEnabled(shown);
  // Written only while shown (a hidden view formats nothing), and only once there is a rate to show.
  if (shown && deltaTime > 0) text->SetText(FormatRate(1.0f / deltaTime));
}
