#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// The game's one random source; the same seed gives the same draws.
class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : generator_(seed) {}

  void Seed(std::uint32_t seed) { generator_.seed(seed); }
  /// A uniform float in 0…1; both ends are possible.
  float Value();
  /// A uniform integer from `min` up to, but not including, `max`; `min` when the range is empty.
  int Range(int min, int max);
  /// A uniform float from `min` to `max`, both ends possible.
  float Range(float min, float max) { return min + (max - min) * Value(); }

 private:
  std::mt19937 generator_;
};

}  // namespace platform
