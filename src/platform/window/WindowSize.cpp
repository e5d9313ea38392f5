#include "platform/window/WindowSize.h"

#include <algorithm>
#include <numeric>

namespace platform {

PixelSize FittedWindowSize(PixelSize usable, PixelSize largest, PixelSize minimum) {
  // Whole steps of the shape's smallest size keep the shape exact: 9 x 16 for a 540 x 960 window.
  const int steps = std::gcd(largest.width, largest.height);
  if (steps <= 0) return minimum;
  const PixelSize step{largest.width / steps, largest.height / steps};
  const int fitting = std::min({steps, (usable.width - kWindowFrameAllowance.width) / step.width,
                                (usable.height - kWindowFrameAllowance.height) / step.height});
  return {std::max(minimum.width, fitting * step.width), std::max(minimum.height, fitting * step.height)};
}

}  // namespace platform
