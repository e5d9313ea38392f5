#pragma once

#include "platform/PixelSize.h"

namespace platform {

/// Room the system's frame takes around a window's drawing area on a usual desktop: borders at the sides, and a
/// title bar and a border over and under it.
constexpr PixelSize kWindowFrameAllowance{16, 64};

/// The first size of a window: the largest of exactly `largest`'s shape that fits a display's `usable` area (the
/// screen less its panels and docks) with room for the window's frame, no larger than `largest`, and no smaller
/// than `minimum` even where that cannot fit.
PixelSize FittedWindowSize(PixelSize usable, PixelSize largest, PixelSize minimum);

}  // namespace platform
