#include <gtest/gtest.h>

#include "app/FrameTimes.h"

namespace {

TEST(FrameTimesTest, TheLineGivesTheMedianThe99thPercentileAndTheWorstInMilliseconds) {
  app::FrameTimes times;
  EXPECT_EQ(times.Format(),
            "frame_times frames=0 work_ms median=0.0 p99=0.0 max=0.0 interval_ms median=0.0 p99=0.0 max=0.0");
  // 200 frames: work 1 to 200 ms, in a shuffled order; the first has no interval, the rest 20 ms but one of 90.
  for (int i = 0; i < 200; ++i) {
    const int work = (i * 37) % 200 + 1;
    times.Add(work / 1000.0, i == 0 ? -1 : i == 150 ? 0.090 : 0.020);
  }
  EXPECT_EQ(
      times.Format(),
      "frame_times frames=200 work_ms median=100.0 p99=198.0 max=200.0 interval_ms median=20.0 p99=20.0 max=90.0");
}

}  // namespace
