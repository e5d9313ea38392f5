/*
 * Tests how HalfSize shrinks an image by one mipmap level. The table cases use grey images, so
 * that each texel can be written and compared as one number, and cover even, odd and one-texel
 * sides. A last case gives the channels different values to show that they do not mix.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/gl/Mipmaps.h"

namespace {

using platform::PixelImage;
using platform::gl::HalfSize;

/// A grey image: one value a texel, copied to the four channels.
PixelImage Grey(int width, int height, const std::vector<int>& values) {
  PixelImage image{width, height, {}, 0};
  for (const int value : values) image.rgba.insert(image.rgba.end(), 4, static_cast<std::uint8_t>(value));
  return image;
}

std::vector<int> GreysOf(const PixelImage& image) {
  std::vector<int> values;
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) values.push_back(image.rgba[i]);
  return values;
}

TEST(MipmapsTest, HalfSizeFiltersTheTexelsEachSmallerTexelCovers) {
  struct Case {
    const char* what;
    PixelImage image;
    int width, height;
    std::vector<int> expected;
  };
  // The odd side by numbers: 5 texels become 2, each 2.5 wide, with centres at 1.25 and 3.75.
  // Counted from the first texel's centre these are 0.75 and 3.25, giving 0 + 0.75 * 40 = 30 and
  // 120 + 0.25 * 40 = 130.
  const Case cases[] = {
      {"even sides: the average of each two by two", Grey(4, 2, {0, 100, 10, 20, 200, 100, 30, 40}), 2, 1, {100, 25}},
      {"a half rounds to the nearest", Grey(2, 1, {0, 1}), 1, 1, {1}},
      {"an odd side samples where the smaller centres fall", Grey(5, 1, {0, 40, 80, 120, 160}), 2, 1, {30, 130}},
      {"three by three keeps its centre", Grey(3, 3, {0, 0, 0, 0, 90, 0, 0, 0, 0}), 1, 1, {90}},
      {"one texel wide stays one wide", Grey(1, 4, {0, 20, 40, 60}), 1, 2, {10, 50}},
      {"one texel stays one", Grey(1, 1, {7}), 1, 1, {7}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const PixelImage half = HalfSize(each.image);
    EXPECT_EQ(half.width, each.width);
    EXPECT_EQ(half.height, each.height);
    EXPECT_EQ(GreysOf(half), each.expected);
  }
}

TEST(MipmapsTest, ChannelsAreFilteredApart) {
  // The red texel has alpha 0 yet still gives half its red, (255 + 0) / 2 = 127.5, rounded to 128:
  // colour is not weighted by alpha.
  const PixelImage image{2, 1, {255, 0, 0, 0, 0, 255, 0, 255}, 0};
  const PixelImage half = HalfSize(image);
  EXPECT_EQ(half.rgba, (std::vector<std::uint8_t>{128, 128, 0, 128}));
}

}  // namespace
