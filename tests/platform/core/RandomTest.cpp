/*
 * Pins down the random generator's repeatability and bounds, then the tolerance and movement
 * arithmetic of Vec3. The seeds are fixed, so a run gives the same result each time.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/Random.h"
#include "platform/Vec3.h"

namespace {

TEST(Random, SameSeedGivesTheSameDraws) {
  platform::Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const float value = a.Value();
    EXPECT_EQ(value, b.Value());
    differs = differs || value != c.Value();
    EXPECT_EQ(a.Range(0, 65), b.Range(0, 65));
  }
  // One differing draw in a hundred is enough to tell the seeds apart.
  EXPECT_TRUE(differs);
}

TEST(Random, RangeExcludesItsUpperBoundAndCoversTheRest) {
  platform::Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int drawn = random.Range(-2, 3);
    ASSERT_GE(drawn, -2);
    ASSERT_LT(drawn, 3);
    seen.insert(drawn);
    const float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
  }
  // The five values are -2 to 2; with 2000 draws, missing one by chance is next to impossible.
  EXPECT_EQ(seen.size(), 5u);
  // An empty or reversed range gives its first bound back.
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_EQ(random.Range(5, 1), 5);
}

TEST(Vec3, PointsCloserThanATenThousandthOfAMillimetreAreEqual) {
  EXPECT_EQ((platform::Vec3{1, 2, 3}), (platform::Vec3{1, 2, 3.000009f}));
  EXPECT_NE((platform::Vec3{1, 2, 3}), (platform::Vec3{1, 2, 3.00002f}));
}

TEST(Vec3, MoveTowardsStopsExactlyOnTheTarget) {
  const platform::Vec3 target{0, 0, 10};
  EXPECT_EQ(platform::Vec3::MoveTowards({0, 0, 0}, target, 4), (platform::Vec3{0, 0, 4}));
  // Compares z as a plain float, because Vec3's own equality would forgive a near miss. The target
  // is 2 away and the step 4, so overshooting would give 12.
  EXPECT_EQ(platform::Vec3::MoveTowards({0, 0, 8}, target, 4).z, 10.0f);
  EXPECT_EQ(platform::Vec3::Midpoint({0, 2, 0}, {4, 0, 0}), (platform::Vec3{2, 1, 0}));
}

}  // namespace
