#pragma once

#include "platform/Color.h"

namespace platform {

/// The scene-wide fog: how much of the fog colour a surface takes on with its distance from the camera.
struct Fog {
  /// Linear fades from `start` to `end`; the exponential modes thin out by `density` per unit of distance.
  enum class Mode { kLinear, kExponential, kExponentialSquared };

  bool enabled = false;
  Color color{0.5f, 0.5f, 0.5f, 1};
  float density = 0.01f;
  Mode mode = Mode::kExponentialSquared;
  float start = 0;
  float end = 300;
};

}  // namespace platform
