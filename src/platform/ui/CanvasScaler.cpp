/*
 * Reads a scaler's settings from files and turns a screen size into pixels per canvas unit.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

std::optional<ScreenMatchMode> FieldCodec<ScreenMatchMode>::Read(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string name = value.get<std::string>();
  if (name == "matchWidthOrHeight") return ScreenMatchMode::kMatchWidthOrHeight;
  if (name == "expand") return ScreenMatchMode::kExpand;
  return std::nullopt;
}

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
  fields.Field("ReferenceResolution", &CanvasScaler::referenceResolution_)
      .Field("ScreenMatchMode", &CanvasScaler::matchMode_)
      .Field("MatchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_);
}

float CanvasScaler::ScaleFactor(PixelSize screen) const {
  // Keeps zero and negative sides away from the divisions and logarithms below.
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.width <= 0 || screen.height <= 0) {
    return 1;
  }
  const float widthRatio = static_cast<float>(screen.width) / referenceResolution_.x;
  const float heightRatio = static_cast<float>(screen.height) / referenceResolution_.y;
  // A 1600×600 screen against 800×600 has ratios 2 and 1; the smaller, 1, leaves a canvas of
  // 1600×600 units.
  if (matchMode_ == ScreenMatchMode::kExpand) return std::min(widthRatio, heightRatio);
  const float weight = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
  // The same ratios at weight 0.5 have logarithms 1 and 0, which blend to 0.5 and give a factor of
  // about 1.41.
  return std::exp2(std::log2(widthRatio) + (std::log2(heightRatio) - std::log2(widthRatio)) * weight);
}

}  // namespace platform
