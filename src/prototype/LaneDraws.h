#pragma once

#include <functional>

#include "platform/Random.h"

/// The uniform draws the procedural lane makes. In the game they come from the engine's random source, so a seed
/// repeats the lane; tests script them to reach each branch on purpose.
struct LaneDraws {
  /// A float from 0 to 1, both ends possible.
  std::function<float()> value;
  /// An integer from `min` up to, but not including, `max`.
  std::function<int(int min, int max)> range;

  static LaneDraws From(platform::Random& random) {
    return {[&random] { return random.Value(); }, [&random](int min, int max) { return random.Range(min, max); }};
  }
};
