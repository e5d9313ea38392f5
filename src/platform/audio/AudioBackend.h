#pragma once

#include <cstdint>

namespace platform {

class AudioClip;

/// One sound a backend started, to stop it or to ask whether it still plays. The default voice is no sound.
struct Voice {
  int channel = -1;
  std::uint64_t serial = 0;  // tells this sound from a later one on the same channel
};

/// Where sounds go: the sound device, or nowhere.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  /// Starts a clip from its beginning at a pitch (1 is as recorded); no sound when it cannot.
  virtual Voice Start(const AudioClip& clip, float pitch) = 0;
  virtual void Stop(const Voice& voice) = 0;
  /// A paused sound still plays.
  virtual bool IsPlaying(const Voice& voice) const = 0;
  /// Holds every sound where it is, or lets them go on.
  virtual void SetPaused(bool paused) = 0;
  /// Mutes or unmutes the output; the sounds go on either way.
  virtual void SetAudible(bool audible) = 0;
  /// Real time has passed.
  virtual void Advance(float realSeconds) = 0;
};

}  // namespace platform
