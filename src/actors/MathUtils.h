#pragma once

#include "platform/Vec3.h"

namespace platform {
class Node;
}  // namespace platform

/// Jump ballistics: the general form of the hero's fixed jump.
class MathUtils {
 public:
  /// The launch velocity, 60° above the horizontal under the scene's gravity, that carries a body standing on a
  /// platform centre to the next platform's centre: 5 units forward and 5 to the side `direction` (+1 right, −1
  /// left, 0 straight ahead), at its own height. Only the transform's world position is read.
  static platform::Vec3 GetJumpVelocity(const platform::Node& transform, int direction);
};
