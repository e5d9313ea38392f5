#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {

/// Plays clips from its node: one clip of its own, started from the beginning by Play (a new Play cuts off the
/// last), and any number of one-shots on top. Files name the clip by resource path ("clip": "Sounds/platform")
/// and may set "pitch". A disabled source, or one on an inactive node, plays nothing.
class AudioSource : public Component {
 public:
  static void Describe(Fields<AudioSource>& fields);

  /// The source's own clip, or none. The clip a file names is loaded on first use, so a component created before
  /// this one may already read it.
  const std::shared_ptr<const AudioClip>& Clip() const;
  /// Stops the source's own sound and takes another clip (none is allowed: Play then plays nothing).
  void SetClip(std::shared_ptr<const AudioClip> clip);
  /// As above, with the clip at a resource path; a missing clip is reported in the log and leaves none.
  void SetClip(std::string_view resourcePath);
  void SetClip(std::nullptr_t) { SetClip(std::shared_ptr<const AudioClip>()); }

  /// 1 plays as recorded, 2 an octave higher and twice as fast. It applies to sounds started after it is set.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }

  /// Plays the source's clip from the beginning, cutting off the one still playing.
  void Play();
  /// Plays `clip` once on top of whatever the source is playing, at the source's pitch.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip);
  /// Stops the source's own sound; one-shots play out.
  void Stop();
  /// The sound Play started is still playing (a paused one counts).
  bool IsPlaying() const;

  /// Loads the clip the file names, so that a missing one is reported as the scene loads.
  void OnCreate() override;
  /// The source's own sound stops with it.
  void OnDestroyed() override;

 private:
  bool CanPlay() const;

  // The clip a file names stays a path until first used.
  mutable std::string clipPath_;
  mutable std::shared_ptr<const AudioClip> clip_;
  float pitch_ = 1;
  Voice voice_;
};

}  // namespace platform
