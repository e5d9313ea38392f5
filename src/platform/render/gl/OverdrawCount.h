#pragma once

#include <cstdint>
#include <vector>

namespace platform::gl {

/// What a frame drawn in the overdraw view shows (GlRenderer::Shading::kOverdraw): how many fragments were drawn on
/// each pixel, on average, and a picture of it to look at.
struct OverdrawCount {
  /// Each fragment's grey in the picture: a pixel drawn eight times or more is white.
  static constexpr int kGreyPerFragment = 32;

  double fragmentsPerPixel = 0;
  std::vector<std::uint8_t> picture;  // RGBA, as the pixels it was counted from
};

/// Counts the fragments of RGBA pixels read from a frame drawn in the overdraw view.
OverdrawCount CountOverdraw(const std::vector<std::uint8_t>& rgba);

}  // namespace platform::gl
