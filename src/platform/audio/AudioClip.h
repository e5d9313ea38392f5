#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// A sound loaded from a WAV file, its samples kept as the file holds them, or from an Ogg Vorbis file (the browser's
/// smaller download), decoded to 16-bit samples; the sound device takes them at any pitch. Clips are made by
/// Audio::LoadClip only and live as long as the audio service.
class AudioClip {
 public:
  /// The largest sound file read: minutes of CD sound, where the game's longest lasts under a second.
  static constexpr std::uintmax_t kMaxFileBytes = 32 * 1024 * 1024;

  /// How the samples are laid out, in SDL's terms.
  struct Format {
    std::uint16_t sampleFormat = 0;  // an SDL_AudioFormat, such as AUDIO_S16LSB
    int channels = 0;
    int frequency = 0;  // sample frames per second
  };

  /// The resource path the clip was loaded by, such as "Sounds/platform".
  const std::string& Path() const { return path_; }
  /// Seconds it lasts at pitch 1.
  float Length() const;
  const Format& GetFormat() const { return format_; }
  const std::vector<std::uint8_t>& Samples() const { return samples_; }

 private:
  friend class Audio;

  AudioClip(std::string path, Format format, std::vector<std::uint8_t> samples)
      : path_(std::move(path)), format_(format), samples_(std::move(samples)) {}
  /// Reads a sound file, Ogg Vorbis by its extension ".ogg", WAV otherwise; throws LoadError naming the file when it
  /// cannot.
  static std::shared_ptr<const AudioClip> Load(std::string path, const std::filesystem::path& file);
  /// The clip of a file's bytes, read as an outside file (a regular file of at most kMaxFileBytes) by Load.
  static std::shared_ptr<const AudioClip> DecodeWav(std::string path, const std::filesystem::path& file,
                                                    const std::string& bytes);
  static std::shared_ptr<const AudioClip> DecodeVorbis(std::string path, const std::filesystem::path& file,
                                                       const std::string& bytes);

  std::string path_;
  Format format_;
  std::vector<std::uint8_t> samples_;
};

}  // namespace platform
