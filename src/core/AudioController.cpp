/*
 * Loads the clips on creation and plays them by index through one source. The order of the paths
 * in OnCreate must match the values of GameSound, since PlayClip uses the value as the index.
 */
#include "core/AudioController.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

void AudioController::Describe(platform::Fields<AudioController>& fields) {
  fields.Field("platformDafeultClip", &AudioController::platformDafeultClip)
      .Field("platformSaveClip", &AudioController::platformSaveClip)
      .Field("platformMoveClip", &AudioController::platformMoveClip)
      .Field("gameOverClip", &AudioController::gameOverClip);
}

void AudioController::OnCreate() {
  audioSource = GetNode().GetComponent<platform::AudioSource>();
  platform::Audio& audio = GetEngine().GetAudio();
  const std::string* paths[] = {&platformDafeultClip, &platformSaveClip, &platformMoveClip, &gameOverClip};
  for (std::size_t i = 0; i < clips_.size(); ++i) {
    // An empty path leaves its slot null, and PlayClip then sets no clip for that sound.
    if (!paths[i]->empty()) clips_[i] = audio.LoadClip(*paths[i]);
  }
}

void AudioController::PlayClip(GameSound gameSound) {
  if (!audioSource) return;
  // A negative value becomes a huge index here, so the single upper bound check below rejects it
  // too.
  const auto index = static_cast<std::size_t>(gameSound);
  audioSource->SetClip(index < clips_.size() ? clips_[index] : nullptr);
  audioSource->Play();
}
