#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// Where the scene is heard from, usually on the camera. Sounds are heard only while some enabled listener is on
/// an active node; switching the listener off mutes every sound, which goes on playing unheard.
class AudioListener : public Component {
 public:
  /// Makes itself known to the engine's audio.
  void OnCreate() override;
};

}  // namespace platform
