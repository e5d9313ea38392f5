#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Handle.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

/// Plays the game's four event sounds on the one audio source of its node, so that a new sound cuts off the one
/// still playing. Muting is the global audio pause's business, not this component's.
class AudioController : public platform::Component {
 public:
  enum class GameSound : std::int32_t { PlatformDefault = 0, PlatformSave = 1, PlatformMove = 2, GameOver = 3 };

  static void Describe(platform::Fields<AudioController>& fields);

  /// Makes the sound's clip the source's clip and plays it from the start; a value outside the four sets no clip,
  /// so the source then plays nothing.
  void PlayClip(GameSound gameSound);

  /// Finds the node's audio source and loads the four clips, so that a missing one is reported as the scene loads.
  void OnCreate() override;

 private:
  // Resource paths of the clips, set in the scene.
  std::string platformDafeultClip;
  std::string platformSaveClip;
  std::string platformMoveClip;
  std::string gameOverClip;

  std::array<std::shared_ptr<const platform::AudioClip>, 4> clips_;  // by GameSound
  platform::Handle<platform::AudioSource> audioSource;
};
