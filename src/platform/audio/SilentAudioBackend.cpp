/*
 * Simulates playback as a list of countdowns: Start adds one, Advance runs them down and drops
 * those that reach zero.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"

namespace platform {

Voice SilentAudioBackend::Start(const AudioClip& clip, float pitch) {
  // A higher pitch plays the samples faster, so the sound is over sooner.
  playing_.push_back({++lastSerial_, clip.Length() / pitch});
  // There are no channels here, so the serial alone identifies a sound. Serials start at 1, and a
  // default voice's 0 matches none.
  return {-1, lastSerial_};
}

void SilentAudioBackend::Stop(const Voice& voice) {
  std::erase_if(playing_, [&](const Playing& each) { return each.serial == voice.serial; });
}

bool SilentAudioBackend::IsPlaying(const Voice& voice) const {
  return std::any_of(playing_.begin(), playing_.end(),
                     [&](const Playing& each) { return each.serial == voice.serial; });
}

void SilentAudioBackend::Advance(float realSeconds) {
  // Paused sounds keep their remaining time and still count as playing.
  if (paused_) return;
  for (Playing& each : playing_) each.secondsLeft -= realSeconds;
  std::erase_if(playing_, [](const Playing& each) { return each.secondsLeft <= 0; });
}

}  // namespace platform
