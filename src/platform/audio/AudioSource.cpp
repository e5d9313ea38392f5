/*
 * Turns a component's requests into calls on the engine's audio, remembering one voice for its own
 * sound. Play, SetClip and destruction all stop that voice first.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/scene/SceneHost.h"

namespace platform {

void AudioSource::Describe(Fields<AudioSource>& fields) {
  fields.Field("clip", &AudioSource::clipPath_).Field("pitch", &AudioSource::pitch_);
}

const std::shared_ptr<const AudioClip>& AudioSource::Clip() const {
  // The exchange empties the path, so even a missing clip is looked up here only once.
  if (!clipPath_.empty()) clip_ = Host().GetAudio().LoadClip(std::exchange(clipPath_, {}));
  return clip_;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  // A path left here would make the next Clip() overwrite the new clip.
  clipPath_.clear();
  clip_ = std::move(clip);
}

void AudioSource::SetClip(std::string_view resourcePath) { SetClip(Host().GetAudio().LoadClip(resourcePath)); }

void AudioSource::Play() {
  Stop();
  if (Clip() && CanPlay()) voice_ = Host().GetAudio().Play(clip_, pitch_, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip) {
  // The returned voice is dropped, so Stop cannot reach a one-shot.
  if (clip && CanPlay()) Host().GetAudio().Play(clip, pitch_, true);
}

void AudioSource::Stop() {
  if (voice_.serial == 0) return;
  Host().GetAudio().Stop(voice_);
  voice_ = {};
}

bool AudioSource::IsPlaying() const { return Host().GetAudio().IsPlaying(voice_); }

void AudioSource::OnCreate() { Clip(); }

void AudioSource::OnDestroyed() { Stop(); }

bool AudioSource::CanPlay() const { return Enabled() && GetNode().ActiveInHierarchy(); }

}  // namespace platform
