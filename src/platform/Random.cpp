#include "platform/Random.h"

namespace platform {

float Random::Value() {
  // Dividing by the largest draw makes both 0 and 1 reachable.
  return static_cast<float>(static_cast<double>(generator_()) / static_cast<double>(std::mt19937::max()));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Multiply-shift keeps the draw portable across standard libraries, unlike std::uniform_int_distribution.
  const std::uint64_t offset = (static_cast<std::uint64_t>(generator_()) * span) >> 32;
  return static_cast<int>(min + static_cast<std::int64_t>(offset));
}

}  // namespace platform
