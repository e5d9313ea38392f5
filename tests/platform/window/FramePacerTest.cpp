#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/window/FramePacer.h"

namespace {

// A clock in microseconds that moves only when a frame works or the pacer sleeps; a sleep may wake late.
class HandClock final : public platform::PacerClock {
 public:
  std::uint64_t Now() override { return now; }
  std::uint64_t TicksPerSecond() override { return 1'000'000; }
  void SleepUntil(std::uint64_t deadline) override {
    if (deadline > now) now = deadline + wakesLate;
  }

  std::uint64_t now = 5'000'000;
  std::uint64_t wakesLate = 0;
};

constexpr int kRate = 50;  // a period of 20,000 microseconds, so that every figure below is exact

/// Runs a frame of each given length, the pacer's wait after each, and gives the time between one frame's start
/// and the next one's.
std::vector<std::uint64_t> Intervals(HandClock& clock, const std::vector<std::uint64_t>& work, int rate = kRate) {
  platform::FramePacer pacer(clock);
  std::vector<std::uint64_t> intervals;
  std::uint64_t start = clock.now;
  for (const std::uint64_t each : work) {
    clock.now += each;
    pacer.Wait(rate);
    intervals.push_back(clock.now - start);
    start = clock.now;
  }
  return intervals;
}

TEST(FramePacerTest, FramesFollowTheScheduleOrTheirWork) {
  struct Case {
    const char* what;
    std::vector<std::uint64_t> work;
    std::vector<std::uint64_t> intervals;
  };
  const Case cases[] = {
      // The schedule starts as the first frame ends.
      {"short frames wait for each tick", {5'000, 5'000, 19'000, 1'000}, {5'000, 20'000, 20'000, 20'000}},
      {"steady late frames run back to back, not at half the rate",
       {25'000, 25'000, 25'000, 25'000, 25'000},
       {25'000, 25'000, 25'000, 25'000, 25'000}},
      {"a late frame is followed at once, then the schedule holds",
       {5'000, 30'000, 5'000, 5'000},
       {5'000, 30'000, 10'000, 20'000}},
      {"a stall drops the ticks it missed instead of rushing after them",
       {5'000, 500'000, 1'000, 1'000, 1'000},
       {5'000, 500'000, 20'000, 20'000, 20'000}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    HandClock clock;
    EXPECT_EQ(Intervals(clock, each.work), each.intervals);
  }
}

TEST(FramePacerTest, ASleepThatWakesLateDoesNotShiftTheSchedule) {
  HandClock clock;
  clock.wakesLate = 700;
  const std::vector<std::uint64_t> intervals = Intervals(clock, {5'000, 5'000, 5'000, 5'000});
  // Each frame starts 700 microseconds after its tick, and the ticks stay 20,000 apart.
  EXPECT_EQ(intervals, (std::vector<std::uint64_t>{5'000, 20'700, 20'000, 20'000}));
}

TEST(FramePacerTest, NoRateMeansNoWait) {
  for (const int rate : {0, -1}) {
    HandClock clock;
    EXPECT_EQ(Intervals(clock, {3'000, 30'000}, rate), (std::vector<std::uint64_t>{3'000, 30'000}));
  }
}

}  // namespace
