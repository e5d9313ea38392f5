// What of an image can show, and a quad cut to it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ImageCover.h"
#include "platform/ui/TextRaster.h"

using platform::ImageCover;
using platform::PixelImage;
using platform::PixelRect;
using platform::UvRect;

namespace {

/// An image of clear texels with the given ones opaque.
PixelImage WithOpaque(int width, int height, const std::vector<std::pair<int, int>>& opaque) {
  PixelImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0), 0};
  for (const auto& [x, y] : opaque) image.rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] = 1;
  return image;
}

TEST(ImageCoverTest, IsTheBoxOfTheTexelsThatAreNotWhollyClear) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> opaque;
    int left, top, right, bottom;
  };
  const Case cases[] = {{"one texel", {{3, 2}}, 3, 2, 4, 3},
                        {"two corners apart", {{1, 6}, {6, 1}}, 1, 1, 7, 7},
                        {"the edges", {{0, 0}, {7, 7}}, 0, 0, 8, 8}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const ImageCover cover = ImageCover::Of(WithOpaque(8, 8, each.opaque));
    EXPECT_EQ(cover.width, 8);
    EXPECT_EQ(cover.height, 8);
    EXPECT_EQ((std::vector<int>{cover.left, cover.top, cover.right, cover.bottom}),
              (std::vector<int>{each.left, each.top, each.right, each.bottom}));
  }
  EXPECT_TRUE(ImageCover::Of(WithOpaque(8, 8, {})).Empty());
}

// A 100-texel image, opaque from texel 40 to 59 across and 10 to 89 down, drawn over 200 x 100 pixels.
TEST(ImageCoverTest, AQuadIsCutToWhatItsImageCoversAndWhatTheFilteringReaches) {
  const ImageCover cover{100, 100, 40, 10, 60, 90};
  struct Case {
    const char* what;
    UvRect shown;
    float reach;
    bool shows;
    PixelRect rect;  // as cut
    UvRect cut;
  };
  const Case cases[] = {
      {"the whole image", {0, 0, 1, 1}, 0, true, {80, 10, 40, 80}, {0.4f, 0.1f, 0.2f, 0.8f}},
      {"reaching two texels further", {0, 0, 1, 1}, 2, true, {76, 8, 48, 84}, {0.38f, 0.08f, 0.24f, 0.84f}},
      {"the left half", {0, 0, 0.5f, 1}, 0, true, {160, 10, 40, 80}, {0.4f, 0.1f, 0.1f, 0.8f}},
      {"a part that covers all it shows",
       {0.45f, 0.2f, 0.1f, 0.5f},
       0,
       true,
       {0, 0, 200, 100},
       {0.45f, 0.2f, 0.1f, 0.5f}},
      {"a clear part", {0, 0, 0.3f, 1}, 5, false, {}, {}},
      {"a part past the image's edge", {-0.5f, 0, 2, 1}, 0, true, {0, 0, 200, 100}, {-0.5f, 0, 2, 1}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    PixelRect rect{0, 0, 200, 100};
    UvRect shown = each.shown;
    ASSERT_EQ(platform::TrimToCover(rect, shown, cover, each.reach), each.shows);
    if (!each.shows) continue;
    EXPECT_FLOAT_EQ(rect.x, each.rect.x);
    EXPECT_FLOAT_EQ(rect.y, each.rect.y);
    EXPECT_FLOAT_EQ(rect.width, each.rect.width);
    EXPECT_FLOAT_EQ(rect.height, each.rect.height);
    EXPECT_FLOAT_EQ(shown.x, each.cut.x);
    EXPECT_FLOAT_EQ(shown.y, each.cut.y);
    EXPECT_FLOAT_EQ(shown.width, each.cut.width);
    EXPECT_FLOAT_EQ(shown.height, each.cut.height);
  }
  PixelRect rect{0, 0, 200, 100};
  UvRect shown{0, 0, 1, 1};
  EXPECT_FALSE(platform::TrimToCover(rect, shown, ImageCover{100, 100, 0, 0, 0, 0}, 3)) << "a wholly clear image";
  // An icon whose margin is a few texels wide: cut, it would keep 96 % of itself, so it stays as it is.
  EXPECT_TRUE(platform::TrimToCover(rect, shown, ImageCover{100, 100, 1, 1, 99, 99}, 0));
  EXPECT_EQ(rect.width, 200);
  EXPECT_EQ(shown.width, 1);
}

// Quads drawn as they were: nothing of their image is clear, or their part of it is mirrored.
TEST(ImageCoverTest, AQuadWithNothingToCutStaysAsItIs) {
  const ImageCover cloud{100, 100, 40, 10, 60, 90};
  struct Case {
    const char* what;
    ImageCover cover;
    UvRect shown;
  };
  const Case cases[] = {{"a wholly opaque image", ImageCover::Whole(100, 100), {0, 0, 1, 1}},
                        {"an unreadable image, as its one white texel", ImageCover::Whole(1, 1), {0, 0, 1, 1}},
                        {"a cloud mirrored across", cloud, {1, 0, -1, 1}},
                        {"a cloud upside down", cloud, {0, 1, 1, -1}}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    PixelRect rect{10, 20, 200, 100};
    UvRect shown = each.shown;
    ASSERT_TRUE(platform::TrimToCover(rect, shown, each.cover, 3));
    EXPECT_EQ((std::vector<float>{rect.x, rect.y, rect.width, rect.height}), (std::vector<float>{10, 20, 200, 100}));
    EXPECT_EQ(shown, each.shown);
  }
}

// A line of text is set with room for ascenders and descenders: a letter with neither is cut to its inked rows, and
// the raster leaves the texels round the glyphs wholly clear, or nothing would be cut.
TEST(ImageCoverTest, ALineOfTextIsCutToItsInkedBox) {
  const auto line = platform::RenderText("e", {40});
  ASSERT_TRUE(line);
  const ImageCover cover = ImageCover::Of(*line);
  ASSERT_FALSE(cover.Empty());
  EXPECT_GT(cover.top, 0);
  EXPECT_LT(cover.bottom, line->height);
  const auto width = static_cast<float>(line->width), height = static_cast<float>(line->height);
  PixelRect rect{0, 0, width, height};
  UvRect shown;
  ASSERT_TRUE(platform::TrimToCover(rect, shown, cover, 3));
  EXPECT_FLOAT_EQ(rect.y, static_cast<float>(cover.top - 3));
  EXPECT_FLOAT_EQ(rect.y + rect.height, static_cast<float>(cover.bottom + 3));
  EXPECT_FLOAT_EQ(shown.y, rect.y / height);
}

}  // namespace
