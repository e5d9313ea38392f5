/*
 * Builds mipmap chains on the CPU and uploads them to the bound texture. UploadMipmapped grows the
 * chain by halving its last level, and UploadLevels sends the finished chain and sets the sampling
 * to match. HalfSize filters bilinearly, with the taps for columns and rows worked out once per
 * image by Taps.
 */
#include "platform/render/gl/Mipmaps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::gl {
namespace {

/// Where the centres of a smaller level's texels fall in the larger one's, in its texels, and between which two.
struct Tap {
  int low = 0, high = 0;
  float weight = 0;  // of `high`
};

// Maps each small texel's centre into the larger level. From 4 to 2 the centres fall at 0.5 and
// 2.5, an even mix of each pair; from 5 to 2 they fall at 0.75 and 3.25, so the first takes a
// quarter of texel 0 and three quarters of texel 1. The clamps keep both indices inside the image,
// and a side of 1 reads texel 0 twice.
std::vector<Tap> Taps(int from, int to) {
  std::vector<Tap> taps(static_cast<std::size_t>(to));
  const float step = static_cast<float>(from) / static_cast<float>(to);
  for (int i = 0; i < to; ++i) {
    const float at = std::clamp((static_cast<float>(i) + 0.5f) * step - 0.5f, 0.0f, static_cast<float>(from - 1));
    const int low = static_cast<int>(at);
    taps[static_cast<std::size_t>(i)] = {low, std::min(low + 1, from - 1), at - static_cast<float>(low)};
  }
  return taps;
}

}  // namespace

PixelImage HalfSize(const PixelImage& image) {
  PixelImage half{std::max(1, image.width / 2), std::max(1, image.height / 2), {}, 0};
  half.rgba.resize(static_cast<std::size_t>(half.width) * half.height * 4);
  const std::vector<Tap> across = Taps(image.width, half.width);
  const std::vector<Tap> down = Taps(image.height, half.height);
  const auto texel = [&image](int x, int y, int channel) {
    return static_cast<float>(image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + channel]);
  };
  for (int y = 0; y < half.height; ++y) {
    const Tap& v = down[static_cast<std::size_t>(y)];
    for (int x = 0; x < half.width; ++x) {
      const Tap& u = across[static_cast<std::size_t>(x)];
      for (int channel = 0; channel < 4; ++channel) {
        const float top = texel(u.low, v.low, channel) * (1 - u.weight) + texel(u.high, v.low, channel) * u.weight;
        const float bottom = texel(u.low, v.high, channel) * (1 - u.weight) + texel(u.high, v.high, channel) * u.weight;
        const float value = top * (1 - v.weight) + bottom * v.weight;
        // The weights of the four texels sum to 1, so the rounded value stays within 0 to 255.
        half.rgba[(static_cast<std::size_t>(y) * half.width + x) * 4 + channel] =
            static_cast<std::uint8_t>(std::lround(value));
      }
    }
  }
  return half;
}

void UploadLevels(const std::vector<PixelImage>& levels) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (std::size_t level = 0; level < levels.size(); ++level) {
    const PixelImage& image = levels[level];
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.rgba.data());
  }
  const auto last = static_cast<GLint>(levels.size()) - 1;
  // Without this limit, a chain that stops before 1 × 1 would be incomplete for mipmapped
  // sampling.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, last);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, last > 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

void UploadMipmapped(const PixelImage& image, int lastLevel) {
  std::vector<PixelImage> levels{image};
  // With `lastLevel` 2, an 8 × 2 image gives 8 × 2, 4 × 1 and 2 × 1, then stops at three levels;
  // with 0 it is uploaded alone.
  while (static_cast<int>(levels.size()) <= lastLevel && (levels.back().width > 1 || levels.back().height > 1)) {
    levels.push_back(HalfSize(levels.back()));
  }
  UploadLevels(levels);
}

}  // namespace platform::gl
