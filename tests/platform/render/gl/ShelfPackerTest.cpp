/*
 * Tests the packer that gives rectangles their places in an atlas region. One test places a mixed
 * set and checks every pair for overlap, along with grid alignment and the region's borders. The
 * other fills a small region exactly, expects refusals, then clears it and starts over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/gl/ShelfPacker.h"

namespace {

using platform::gl::AtlasPlace;
using platform::gl::ShelfPacker;

struct Placed {
  AtlasPlace place;
  int width, height;
};

// Two placed rectangles, each grown by its gutter, overlap.
bool Overlap(const Placed& a, const Placed& b, int gutter) {
  // The comparisons are strict, so grown rectangles may touch: with gutter 4, one at x 8 and 60
  // wide reaches 72, and a neighbour at 76 starts there without overlapping.
  return a.place.x - gutter < b.place.x + b.width + gutter && b.place.x - gutter < a.place.x + a.width + gutter &&
         a.place.y - gutter < b.place.y + b.height + gutter && b.place.y - gutter < a.place.y + a.height + gutter;
}

TEST(ShelfPackerTest, PlacesKeepTheirGuttersApartOnTheGridAndInsideTheRegion) {
  constexpr int kWidth = 256, kHeight = 256, kGutter = 4, kAlign = 8;
  ShelfPacker packer(kWidth, kHeight, kGutter, kAlign);
  std::vector<Placed> placed;
  // Sizes off the grid and of several heights, so that shelves fill unevenly.
  for (const auto& [width, height] : {std::pair{60, 60}, {61, 33}, {7, 7}, {100, 20}, {1, 1}, {60, 59}, {30, 60}}) {
    const auto place = packer.Place(width, height);
    ASSERT_TRUE(place) << width << " x " << height;
    placed.push_back({*place, width, height});
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Placed& a = placed[i];
    EXPECT_EQ(a.place.x % kAlign, 0);
    EXPECT_EQ(a.place.y % kAlign, 0);
    EXPECT_GE(a.place.x - kGutter, 0);
    EXPECT_GE(a.place.y - kGutter, 0);
    EXPECT_LE(a.place.x + a.width + kGutter, kWidth);
    // The used height must include the bottom gutter, not just the rectangle.
    EXPECT_LE(a.place.y + a.height + kGutter, packer.UsedHeight());
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(a, placed[j], kGutter)) << i << " and " << j;
  }
  EXPECT_LE(packer.UsedHeight(), kHeight);
}

TEST(ShelfPackerTest, RefusesWhatDoesNotFitAndTakesItAgainOnceCleared) {
  ShelfPacker packer(64, 64, 1, 1);
  EXPECT_FALSE(packer.Place(63, 10)) << "with its gutters it is 65 wide";
  EXPECT_FALSE(packer.Place(0, 10));
  // With gutters this takes 64 x 42, leaving 22 rows: exactly what the next 62 x 20 needs, so a
  // third finds none.
  ASSERT_TRUE(packer.Place(62, 40));
  EXPECT_TRUE(packer.Place(62, 20)) << "a new shelf below the first";
  EXPECT_FALSE(packer.Place(62, 20)) << "the region is full";
  packer.Clear();
  // 62 plus two gutters is 64, so this fits only if Clear gave back the whole region.
  const auto again = packer.Place(62, 62);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->x, 1);
  EXPECT_EQ(again->y, 1);
}

}  // namespace
