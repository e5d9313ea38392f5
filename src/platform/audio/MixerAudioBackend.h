#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace platform {

/// Plays sounds on the sound device through SDL_mixer, each on a free mixer channel. A pitch is played by
/// resampling: the clip's samples are converted to the device's rate as if they had been recorded at the clip's
/// rate times the pitch, so the sound comes out faster and higher. Each clip is converted once per pitch.
class MixerAudioBackend final : public AudioBackend {
 public:
  /// Mixer channels, so that many sounds can overlap; one more is dropped.
  static constexpr int kChannels = 24;

  /// Opens the sound device; nothing, with the reason in `error`, when none opens.
  static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  Voice Start(const AudioClip& clip, float pitch) override;
  void Stop(const Voice& voice) override;
  bool IsPlaying(const Voice& voice) const override;
  void SetPaused(bool paused) override;
  void SetAudible(bool audible) override;
  void Advance(float) override {}

 private:
  /// A clip converted to the device's format at one pitch.
  struct Sound {
    std::vector<std::uint8_t> samples;  // the chunk plays from these, so they go after it
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, nullptr};
  };

  MixerAudioBackend() = default;
  Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);
  bool Owns(const Voice& voice) const;

  int frequency_ = 0;
  std::uint16_t format_ = 0;
  int channels_ = 0;
  std::map<std::pair<const AudioClip*, long>, Sound> sounds_;  // by clip and pitch in hundredths
  std::vector<std::uint64_t> channelSerials_ = std::vector<std::uint64_t>(kChannels, 0);
  std::uint64_t lastSerial_ = 0;
};

}  // namespace platform
