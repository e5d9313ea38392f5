/*
 * Collects per-frame durations in seconds and, on request, sorts a copy of each list to print its
 * median, 99th percentile and maximum in milliseconds.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {
namespace {

struct Spread {
  double median = 0;
  double p99 = 0;
  double max = 0;
};

/// The nearest-rank figures, in milliseconds; all 0 for no samples.
Spread SpreadOf(std::vector<double> seconds) {
  if (seconds.empty()) return {};
  std::sort(seconds.begin(), seconds.end());
  const auto rank = [&](double share) {
    // Ranks count from 1: of 4 samples, 0.5 gives rank 2, the second smallest, and 0.99 gives
    // ceil(3.96) = 4, the largest.
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(seconds.size())));
    return seconds[std::clamp<std::size_t>(index, 1, seconds.size()) - 1] * 1000;
  };
  return {rank(0.5), rank(0.99), seconds.back() * 1000};
}

}  // namespace

void FrameTimes::Add(double workSeconds, double intervalSeconds) {
  work_.push_back(workSeconds);
  // A negative interval is dropped, so this list can be shorter than `work_`, whose size is the
  // frame count printed.
  if (intervalSeconds >= 0) intervals_.push_back(intervalSeconds);
}

std::string FrameTimes::Format() const {
  const Spread work = SpreadOf(work_);
  const Spread interval = SpreadOf(intervals_);
  char line[200];
  std::snprintf(
      line, sizeof line,
      "frame_times frames=%zu work_ms median=%.1f p99=%.1f max=%.1f interval_ms median=%.1f p99=%.1f max=%.1f",
      work_.size(), work.median, work.p99, work.max, interval.median, interval.p99, interval.max);
  return line;
}

}  // namespace app
