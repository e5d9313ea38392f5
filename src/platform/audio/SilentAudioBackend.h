#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

/// Plays nothing, but keeps each sound "playing" for as long as it would last, so that sources behave as they
/// would with a sound device: headless runs, tests, and machines without one.
class SilentAudioBackend final : public AudioBackend {
 public:
  Voice Start(const AudioClip& clip, float pitch) override;
  void Stop(const Voice& voice) override;
  bool IsPlaying(const Voice& voice) const override;
  void SetPaused(bool paused) override { paused_ = paused; }
  void SetAudible(bool) override {}
  void Advance(float realSeconds) override;

 private:
  struct Playing {
    std::uint64_t serial = 0;
    float secondsLeft = 0;
  };

  std::vector<Playing> playing_;
  std::uint64_t lastSerial_ = 0;
  bool paused_ = false;
};

}  // namespace platform
