/*
 * Steps down by 0.1 per full 25 points: 49 gives 0.5.
 */
#include "world/EasyFirst.h"

#include <algorithm>

float EasyFirstThreshold(int score) {
  const int quarter = std::max(score, 0) / 25;
  return std::max(static_cast<float>(quarter) * -0.1f + 0.6f, 0.3f);
}
