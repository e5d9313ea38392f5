/*
 * Turns a sound file into an immutable block of samples plus the format needed to interpret them.
 * Load reads the whole file into memory, picks a decoder by extension, and each decoder copies the
 * library's buffer into the clip before releasing it. Failures leave as LoadError, which
 * Audio::ReadClip logs and turns into a null clip.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/OutsideFile.h"
#include "platform/scene/LoadError.h"

// The declarations alone: the desktop links the decoder from libstb, the browser build compiles it itself.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace platform {

float AudioClip::Length() const {
  // Bytes in one sample for every channel: 16-bit stereo gives 16 / 8 * 2 = 4, so 176400 bytes at
  // 44100 Hz are 44100 frames, or one second.
  const int frameBytes = SDL_AUDIO_BITSIZE(format_.sampleFormat) / 8 * format_.channels;
  // A format left at its defaults would otherwise divide by zero below.
  if (frameBytes == 0 || format_.frequency == 0) return 0;
  // Whole frames only: a trailing part of a frame is never played.
  const std::size_t frames = samples_.size() / static_cast<std::size_t>(frameBytes);
  return static_cast<float>(frames) / static_cast<float>(format_.frequency);
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string path, const std::filesystem::path& file) {
  std::string error;
  // The size limit also keeps the byte count within int, which both decoders cast it to.
  const std::optional<std::string> bytes =
      ReadOutsideFile(file, {.maxBytes = kMaxFileBytes, .holder = "a sound"}, error);
  if (!bytes) throw LoadError(file.string() + ": " + error);
  return file.extension() == ".ogg" ? DecodeVorbis(std::move(path), file, *bytes)
                                    : DecodeWav(std::move(path), file, *bytes);
}

std::shared_ptr<const AudioClip> AudioClip::DecodeVorbis(std::string path, const std::filesystem::path& file,
                                                         const std::string& bytes) {
  int channels = 0;
  int frequency = 0;
  short* decoded = nullptr;
  // Returns frames per channel rather than single samples, and a negative number on failure.
  const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &channels, &frequency, &decoded);
  // The decoder allocates with malloc, so free must release it; owning it before the checks covers
  // the throw as well.
  const std::unique_ptr<short, decltype(&std::free)> owned(decoded, &std::free);
  if (frames < 0 || channels <= 0 || frequency <= 0) {
    throw LoadError(file.string() + ": not a readable Ogg Vorbis file");
  }
  const auto* samplesRead = reinterpret_cast<const std::uint8_t*>(decoded);
  // Frames become bytes: 1000 stereo frames take 1000 * 2 * 2 = 4000.
  std::vector<std::uint8_t> samples(samplesRead,
                                    samplesRead + static_cast<std::size_t>(frames) * channels * sizeof(short));
  const Format format{AUDIO_S16SYS, channels, frequency};
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(path), format, std::move(samples)));
}

std::shared_ptr<const AudioClip> AudioClip::DecodeWav(std::string path, const std::filesystem::path& file,
                                                      const std::string& bytes) {
  SDL_AudioSpec wav{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL close the memory stream itself, on failure too.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &wav, &buffer, &length)) {
    throw LoadError(file.string() + ": not a readable WAV file (" + SDL_GetError() + ")");
  }
  std::vector<std::uint8_t> samples(buffer, buffer + length);
  // SDL allocated the buffer, so SDL frees it once the samples are copied.
  SDL_FreeWAV(buffer);
  const Format format{wav.format, wav.channels, wav.freq};
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(path), format, std::move(samples)));
}

}  // namespace platform
