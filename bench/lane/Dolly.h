#pragma once

#include "platform/scene/Component.h"

namespace lane {

/// Moves its node along +z at a constant speed, every frame.
class Dolly : public platform::Component {
 public:
  explicit Dolly(float speed) : speed_(speed) {}

  void OnUpdate() override;

 private:
  float speed_;  // units per second
};

}  // namespace lane
