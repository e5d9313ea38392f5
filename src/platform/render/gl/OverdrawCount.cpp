/*
 * Turns the red channel of a frame drawn with kOverdrawFragmentShader into an average number of
 * fragments per pixel and a grey picture.
 */
#include "platform/render/gl/OverdrawCount.h"

#include <algorithm>

namespace platform::gl {

OverdrawCount CountOverdraw(const std::vector<std::uint8_t>& rgba) {
  OverdrawCount count;
  count.picture.resize(rgba.size());
  std::uint64_t fragments = 0;
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const int drawn = rgba[i];  // one step of red, green and blue alike for each fragment
    fragments += static_cast<std::uint64_t>(drawn);
    // Three fragments give grey 96; eight would give 256, which would wrap to 0 in a byte without
    // the cap.
    const auto grey = static_cast<std::uint8_t>(std::min(255, drawn * OverdrawCount::kGreyPerFragment));
    std::fill_n(count.picture.begin() + static_cast<std::ptrdiff_t>(i), 3, grey);
    count.picture[i + 3] = 255;
  }
  const std::size_t pixels = rgba.size() / 4;
  count.fragmentsPerPixel = pixels ? static_cast<double>(fragments) / static_cast<double>(pixels) : 0;
  return count;
}

}  // namespace platform::gl
