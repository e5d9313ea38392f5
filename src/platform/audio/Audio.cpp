/*
 * Passes sound requests to a single backend, the silent one until Open swaps in the mixer, and
 * keeps outside it what must outlast the swap: clips, listeners and the pause flag. Play checks
 * the clip, records the request while no device is open, and starts it unless paused. Update, once
 * a frame, brings the listeners up to date before the backend's time advances.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/Log.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/resources/Resources.h"
#include "platform/scene/LoadError.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for the negative values a plain
// char can hold.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

}  // namespace

Audio::Audio(Resources& resources) : resources_(resources), backend_(std::make_unique<SilentAudioBackend>()) {}

Audio::~Audio() = default;

bool Audio::Open() {
  if (open_) return true;
  std::string reason;
  std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::Open(reason);
  if (!mixer) {
    Log::Warning("Audio: no sound device could be opened (" + reason + "); the game goes on without sound");
    return false;
  }
  backend_ = std::move(mixer);
  // The new backend has seen no earlier SetPaused or SetAudible call, so a pause set while silent
  // is repeated here.
  backend_->SetPaused(paused_);
  backend_->SetAudible(HasListener());
  open_ = true;
  return true;
}

void Audio::SetPaused(bool paused) {
  paused_ = paused;
  backend_->SetPaused(paused);
}

std::shared_ptr<const AudioClip> Audio::LoadClip(std::string_view resourcePath) {
  // The entry is added empty before reading, and a failed read leaves it null, so later requests
  // neither read nor log again.
  const auto [entry, added] = clips_.try_emplace(Lower(resourcePath));
  if (added) entry->second = ReadClip(resourcePath);
  return entry->second;
}

std::shared_ptr<const AudioClip> Audio::ReadClip(std::string_view resourcePath) const {
  try {
    const auto file = resources_.Find(resourcePath);
    if (!file) {
      Log::Error("Audio: no sound clip \"" + std::string(resourcePath) + "\" under " +
                 (resources_.DataFolder() / "Resources").string());
      return nullptr;
    }
    return AudioClip::Load(std::string(resourcePath), *file);
  } catch (const LoadError& error) {
    Log::Error(std::string("Audio: sound clip \"") + std::string(resourcePath) + "\": " + error.what());
    return nullptr;
  }
}

void Audio::AddListener(AudioListener& listener) { listeners_.push_back(HandleTo(&listener)); }

bool Audio::HasListener() const {
  return std::any_of(listeners_.begin(), listeners_.end(), [](const Handle<AudioListener>& listener) {
    // The handle is tested first, since a listener that is gone stays in the list until the next
    // Update.
    return listener && listener->Enabled() && listener->GetNode().ActiveInHierarchy();
  });
}

Voice Audio::Play(const std::shared_ptr<const AudioClip>& clip, float pitch, bool oneShot) {
  if (!clip) return {};
  const bool listening = HasListener();
  // Recorded before the pause check, with the pitch as asked for: 5 is recorded as 5 but starts at
  // 3.
  if (!open_) played_.push_back({clip->Path(), pitch, oneShot, listening && !paused_});
  if (paused_) return {};
  backend_->SetAudible(listening);
  // NaN passes through std::clamp unchanged, so it is replaced by 1 beforehand.
  return backend_->Start(*clip, std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch));
}

void Audio::Stop(const Voice& voice) { backend_->Stop(voice); }

bool Audio::IsPlaying(const Voice& voice) const { return backend_->IsPlaying(voice); }

void Audio::Update(float realSeconds) {
  std::erase_if(listeners_, [](const Handle<AudioListener>& listener) { return !listener; });
  backend_->SetAudible(HasListener());
  backend_->Advance(realSeconds);
}

}  // namespace platform
