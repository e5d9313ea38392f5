/*
 * Turns the screen's size in pixels into a canvas's scale factor.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace platform {

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
  fields.Field("ReferenceResolution", &CanvasScaler::referenceResolution_)
      .Field("MatchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_);
}

float CanvasScaler::ScaleFactor(PixelSize screen) const {
  // The logarithms and divisions below need positive sizes on both sides.
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.width <= 0 || screen.height <= 0) {
    return 1;
  }
  const float weight = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
  const float logWidth = std::log2(static_cast<float>(screen.width) / referenceResolution_.x);
  const float logHeight = std::log2(static_cast<float>(screen.height) / referenceResolution_.y);
  // Equals widthRatio^(1 - weight) * heightRatio^weight: a 1600x600 screen against 800x600 at
  // weight 0.5 has logs 1 and 0, giving 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * weight);
}

}  // namespace platform
