#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// A sound loaded from a WAV file, its samples kept as the file holds them, or from an Ogg Vorbis file (the browser's
/// smaller download), decoded to 16-bit samples; the sound device takes them at any pitch. Clips are made by Audio::LoadClip only and live as long as the audio service.
class AudioClip {
 public:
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
  static std::shared_ptr<const AudioClip> LoadWav(std::string path, const std::filesystem::path& file);
  static std::shared_ptr<const AudioClip> LoadVorbis(std::string path, const std::filesystem::path& file);

  std::string path_;
  Format format_;
  std::vector<std::uint8_t> samples_;
};

}  // namespace platform
