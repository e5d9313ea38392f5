/*
 * Turns a PNG file on disk into RGBA pixels, refusing by its header a picture that is too large
 * before anything is decoded. The bytes are read whole into memory under a size cap, their header
 * is checked, and only then does SDL_image decode them. Each failure ends in an empty result with
 * the reason left in the caller's error string.
 */
#include "platform/render/gl/ImageFile.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/OutsideFile.h"

namespace platform::gl {
namespace {

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The signature, then the first chunk, which is the header: its length, "IHDR", the width and the height.
constexpr std::size_t kHeaderEnd = 24;

// Puts the first byte highest: 00 00 05 00 gives 1280. The caller must make sure that four bytes
// follow `at`.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

std::optional<std::string> CheckImageHeader(std::string_view bytes) {
  if (bytes.size() < kHeaderEnd || std::memcmp(bytes.data(), kPngSignature.data(), kPngSignature.size()) != 0 ||
      bytes.substr(12, 4) != "IHDR") {
    return "is not a PNG picture";
  }
  const std::uint32_t width = BigEndian(bytes, 16);
  const std::uint32_t height = BigEndian(bytes, 20);
  const auto pixels = std::uint64_t{width} * height;  // two 32-bit sides fit 64 bits unsigned, not signed
  // Both limits are inclusive and both are needed: 8192 x 2048 is exactly kPixels and passes,
  // while 8192 x 2049 keeps to the side limit but has too many pixels.
  if (width > ImageLimits::kSide || height > ImageLimits::kSide || pixels > ImageLimits::kPixels) {
    return "is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than a picture may have (" +
           std::to_string(ImageLimits::kPixels) + " pixels, " + std::to_string(ImageLimits::kSide) + " to a side)";
  }
  return std::nullopt;
}

std::optional<PixelImage> ReadImage(const std::filesystem::path& file, std::string& error) {
  const std::optional<std::string> bytes =
      ReadOutsideFile(file, {.maxBytes = ImageLimits::kFileBytes, .holder = "a picture"}, error);
  if (!bytes) return std::nullopt;
  if (auto refusal = CheckImageHeader(*bytes)) {
    error = std::move(*refusal);
    return std::nullopt;
  }
  // The stream reads straight from `bytes`, which must outlive the decoding; the 1 has SDL_image
  // close the stream, even on failure. The file size cap keeps the cast to int in range.
  SDL_Surface* loaded = IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, "PNG");
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  // Freeing null does nothing, so a failed decode and a failed conversion share the check below.
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = IMG_GetError();
    return std::nullopt;
  }
  PixelImage image{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4), 0};
  // Rows are copied tightly packed, whatever pitch the surface has.
  for (int row = 0; row < rgba->h; ++row) {
    const auto* source =
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
    std::copy(source, source + rgba->w * 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(row) * rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace platform::gl
