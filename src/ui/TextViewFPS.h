#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Text;
}  // namespace platform

/// Measures the frame rate, smoothed over the last frames, and logs every frame that falls below the target. It is
/// shown only when asked for (the engine's FrameRateShown, which F3 switches), and its text is written only while
/// shown. While time stands still there is no frame time to measure: the view keeps the rate of the last frames
/// that had some.
class TextViewFPS : public platform::Component {
 public:
  /// Rates below this are logged.
  static constexpr float kMinFps = 56;
  /// Weight of the newest frame in the moving average.
  static constexpr float kSmoothing = 0.1f;

  /// A rate as shown: up to seven significant digits ("59.88024"); an average of nothing shows "∞".
  static std::string FormatRate(float rate);

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void ShowIfAsked();

  platform::Handle<platform::Text> text;
  float deltaTime = 0;
};
