/*
 * Checks the size chosen for the first window against a table of usable screen areas. Each result
 * must equal the listed size, keep the exact 9:16 shape and, unless it is the minimum, fit the
 * area together with the window frame's allowance.
 */
#include <gtest/gtest.h>

#include "platform/window/WindowSize.h"

namespace {

using platform::PixelSize;

constexpr PixelSize kLargest{540, 960};
constexpr PixelSize kMinimum{360, 640};

// The first window keeps the game's upright 9:16 shape and leaves room for its title bar and bottom edge on the
// screen's usable area.
TEST(WindowSizeTest, TheFirstWindowFitsTheUsableAreaInTheGamesShape) {
  struct Case {
    const char* screen;
    PixelSize usable;
    PixelSize expected;
  };
  const Case cases[] = {
      {"1366 x 768 with no panel", {1366, 768}, {396, 704}},
      {"1366 x 768 with a 40-pixel panel", {1366, 728}, {369, 656}},
      {"1920 x 1080 with a panel", {1920, 1040}, kLargest},
      {"2560 x 1440", {2560, 1440}, kLargest},
      {"a monitor turned upright, 1080 x 1920", {1080, 1880}, kLargest},
      {"a narrow strip, 420 wide", {420, 1400}, {396, 704}},
      {"800 x 600: too small even for the minimum", {800, 560}, kMinimum},
      {"no usable area at all", {0, 0}, kMinimum},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.screen);
    const PixelSize size = platform::FittedWindowSize(each.usable, kLargest, kMinimum);
    EXPECT_EQ(size, each.expected);
    // Whole pixels meet this exactly just in steps of 9 x 16: 396 x 704 is 44 steps, 369 x 656 is
    // 41.
    EXPECT_EQ(size.width * 16, size.height * 9) << "9:16";
    // The minimum is given even where it does not fit, as 640 high on a usable 560.
    if (size != kMinimum) {
      EXPECT_LE(size.width + platform::kWindowFrameAllowance.width, each.usable.width);
      EXPECT_LE(size.height + platform::kWindowFrameAllowance.height, each.usable.height);
    }
  }
}

}  // namespace
