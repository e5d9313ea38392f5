/*
 * Pins the palette colours and the fixed title texts to exact values, so that an accidental edit
 * of either shows up as a failure.
 */
#include <gtest/gtest.h>

#include "core/ColorUtils.h"
#include "ui/StringUtils.h"

namespace {

using platform::Color;

TEST(ColorUtils, PaletteMatchesItsHexStrings) {
  struct Case {
    const char* name;
    Color (*get)();
    int r, g, b;
  };
  const Case cases[] = {
      {"night", ColorUtils::GetColorNight, 59, 72, 85},   {"disabled", ColorUtils::GetColorDisabled, 176, 176, 176},
      {"green", ColorUtils::GetColorGreen, 61, 255, 147}, {"red", ColorUtils::GetColorRed, 255, 99, 78},
      {"blue", ColorUtils::GetColorBlue, 77, 202, 255},   {"orange", ColorUtils::GetColorOrange, 255, 205, 25},
      {"day", ColorUtils::GetColorDay, 255, 255, 255},    {"enabled", ColorUtils::GetColorEnabled, 255, 255, 255},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const Color color = each.get();
    // Compared exactly, so a colour must be computed as the channel divided by 255 in float, with
    // full alpha.
    EXPECT_EQ(color, (Color{each.r / 255.0f, each.g / 255.0f, each.b / 255.0f, 1}));
  }
}

TEST(ColorUtils, EachCallGivesAFreshColour) {
  Color first = ColorUtils::GetColorNight();
  first.r = 0.9f;
  // Hex 3B, 48 and 55 are 59, 72 and 85, the night row above. Changing the returned copy must not
  // alter later calls.
  EXPECT_EQ(ColorUtils::GetColorNight(), ColorUtils::GetColor("#3B4855"));
  EXPECT_NE(ColorUtils::GetColorNight(), first);
  // Text that cannot be parsed gives zero in all four channels, alpha included.
  EXPECT_EQ(ColorUtils::GetColor("not a colour"), (Color{0, 0, 0, 0}));
}

TEST(StringUtils, TitlePrefixesEndInOneBlank) {
  EXPECT_EQ(StringUtils::KEY_LEVEL, "The level: ");
  EXPECT_EQ(StringUtils::KEY_SCORE, "The best score: ");
}

}  // namespace
