/*
 * Keeps one clamped part per active control and sums them when asked.
 */
#include "platform/input/VirtualAxis.h"

#include <algorithm>
#include <cmath>

namespace platform {

void VirtualAxis::Set(const AxisControl& control, float value) {
  // NaN would pass through the clamp and stay in the map as held.
  if (std::isnan(value)) value = 0;
  value = std::clamp(value, -1.0f, 1.0f);
  if (value == 0) {
    values_.erase(control);
  } else {
    values_[control] = value;
  }
}

float VirtualAxis::Raw() const {
  float sum = 0;
  for (const auto& [control, value] : values_) sum += value;
  return std::clamp(sum, -1.0f, 1.0f);
}

}  // namespace platform
