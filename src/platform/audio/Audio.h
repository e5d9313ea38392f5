#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"

namespace platform {

class AudioListener;
class Resources;

/// One sound that was asked for, as the audio service records it while no sound device is open.
struct PlayedSound {
  std::string clip;  // the clip's resource path
  float pitch = 1;
  bool oneShot = false;  // played on top of its source's sound rather than in its place
  bool heard = false;    // the audio was not paused and an enabled listener was on an active node
};

/// The engine's sound service: clips by resource path, the global pause, the listeners, and where sounds go.
/// Until the application opens the sound device (never in headless runs and tests) a silent backend stands in:
/// sounds "play" for as long as they last and every one asked for is recorded, so that a test can see that the
/// game-over clip played once.
class Audio {
 public:
  /// The range a pitch is held to.
  static constexpr float kMinPitch = 0.1f;
  static constexpr float kMaxPitch = 3.0f;

  explicit Audio(Resources& resources);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// Opens the sound device through SDL_mixer. When none opens, logs one line and goes on silently; false then.
  bool Open();
  /// The sound device is open.
  bool IsOpen() const { return open_; }

  /// The global pause: every sound holds where it is until it is lifted. A sound asked for during the pause is
  /// recorded but not started, so that turning sound back on does not set off everything missed at once.
  bool IsPaused() const { return paused_; }
  void SetPaused(bool paused);

  /// The WAV clip at a resource path ("Sounds/platform" finds "sounds/platform.wav"), loaded once. A missing or
  /// unreadable clip is reported once in the log, naming the path, and gives no clip.
  std::shared_ptr<const AudioClip> LoadClip(std::string_view resourcePath);

  /// Audio listeners call this when they are created.
  void AddListener(AudioListener& listener);
  /// Some enabled listener is on an active node: without one, sounds play but nobody hears them.
  bool HasListener() const;

  /// Starts a clip at a pitch (held to kMinPitch … kMaxPitch); audio sources call this. No sound while paused.
  Voice Play(const std::shared_ptr<const AudioClip>& clip, float pitch, bool oneShot);
  void Stop(const Voice& voice);
  bool IsPlaying(const Voice& voice) const;

  /// Once a frame, with the real time passed: plays the silent sounds out and follows the listeners.
  void Update(float realSeconds);

  /// Every sound asked for so far while no sound device was open, in order.
  const std::vector<PlayedSound>& Played() const { return played_; }

 private:
  std::shared_ptr<const AudioClip> ReadClip(std::string_view resourcePath) const;

  Resources& resources_;
  std::map<std::string, std::shared_ptr<const AudioClip>> clips_;  // by lower-case path; none for a missing one
  std::unique_ptr<AudioBackend> backend_;                          // after the clips, which it converts
  std::vector<Handle<AudioListener>> listeners_;
  std::vector<PlayedSound> played_;
  bool open_ = false;
  bool paused_ = false;
};

}  // namespace platform
