/*
 * Turns clips into chunks in the device's own format and plays them on SDL_mixer channels. Start
 * gets its chunk from a cache that ChunkFor fills on demand, then stamps the channel with a new
 * serial. Stop and IsPlaying compare that serial first, so a voice whose channel has been reused
 * affects nothing.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"

namespace platform {

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    // No backend exists yet whose destructor would undo the initialisation.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  // The device may run at another rate or channel count than requested, and ChunkFor must convert
  // to the real one.
  Mix_QuerySpec(&backend->frequency_, &backend->format_, &backend->channels_);
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  // Channels play straight from the memory in sounds_, so they halt before it is freed.
  Mix_HaltChannel(-1);
  sounds_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Voice MixerAudioBackend::Start(const AudioClip& clip, float pitch) {
  Mix_Chunk* chunk = ChunkFor(clip, pitch);
  if (!chunk) return {};
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0 || channel >= kChannels) return {};  // every channel is busy
  channelSerials_[channel] = ++lastSerial_;
  return {channel, lastSerial_};
}

void MixerAudioBackend::Stop(const Voice& voice) {
  if (Owns(voice)) Mix_HaltChannel(voice.channel);
}

bool MixerAudioBackend::IsPlaying(const Voice& voice) const { return Owns(voice) && Mix_Playing(voice.channel); }

void MixerAudioBackend::SetPaused(bool paused) {
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

void MixerAudioBackend::SetAudible(bool audible) { Mix_MasterVolume(audible ? MIX_MAX_VOLUME : 0); }

bool MixerAudioBackend::Owns(const Voice& voice) const {
  return voice.channel >= 0 && voice.channel < kChannels && channelSerials_[voice.channel] == voice.serial;
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip, float pitch) {
  const long hundredths = std::lround(pitch * 100);
  // A failed conversion leaves its entry with a null chunk, so it is logged once and later calls
  // return null without trying again.
  const auto [entry, added] = sounds_.try_emplace({&clip, hundredths});
  Sound& sound = entry->second;
  if (!added) return sound.chunk.get();

  const AudioClip::Format& from = clip.GetFormat();
  // A 22050 Hz clip at pitch 1.5 is declared as 33075 Hz. On a 44100 Hz device each frame then
  // becomes 1.33 frames instead of 2, and the sound lasts two thirds as long.
  const int readRate = static_cast<int>(std::lround(from.frequency * (hundredths / 100.0)));
  const auto fail = [&] {
    Log::Error("Audio: cannot convert \"" + clip.Path() + "\" for the sound device: " + SDL_GetError());
    return nullptr;
  };
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, from.sampleFormat, static_cast<Uint8>(from.channels), readRate, format_,
                        static_cast<Uint8>(channels_), frequency_) < 0) {
    return fail();
  }
  const std::vector<std::uint8_t>& samples = clip.Samples();
  // SDL converts in place, so the buffer needs room for the largest intermediate size.
  sound.samples.assign(samples.size() * std::max(convert.len_mult, 1), 0);
  std::copy(samples.begin(), samples.end(), sound.samples.begin());
  convert.buf = sound.samples.data();
  convert.len = static_cast<int>(samples.size());
  convert.len_cvt = convert.len;
  if (convert.needed && SDL_ConvertAudio(&convert) != 0) return fail();
  sound.samples.resize(static_cast<std::size_t>(convert.len_cvt));
  // The chunk points into the vector without copying, so the samples must not be resized after
  // this.
  sound.chunk = {Mix_QuickLoad_RAW(sound.samples.data(), static_cast<Uint32>(sound.samples.size())), Mix_FreeChunk};
  return sound.chunk.get();
}

}  // namespace platform
