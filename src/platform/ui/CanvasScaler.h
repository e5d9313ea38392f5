#pragma once

#include <optional>

#include "platform/PixelSize.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiGeometry.h"

namespace platform {

/// How a canvas scaler matches the screen.
enum class ScreenMatchMode {
  /// By the screen's width, its height, or a blend of the two, as the match weight says.
  kMatchWidthOrHeight,
  /// So that the whole of the reference resolution stays on the screen: by the width on a screen narrower than the
  /// reference's shape, by the height on a wider one. The canvas is then never smaller than the reference either
  /// way, and a layout made for the reference holds on every screen.
  kExpand,
};

/// Files name a mode "matchWidthOrHeight" or "expand".
template <>
struct FieldCodec<ScreenMatchMode> {
  static constexpr const char* kExpected = "\"matchWidthOrHeight\" or \"expand\"";
  static std::optional<ScreenMatchMode> Read(const Json& value);
};

/// Scales the canvas on its node with the screen: a canvas made for `ReferenceResolution` keeps its layout on any
/// screen, matching the screen's width (weight 0), its height (weight 1) or a blend of the two, or expanding.
class CanvasScaler : public Component {
 public:
  static void Describe(Fields<CanvasScaler>& fields);

  /// The screen size, in pixels, the canvas was designed for.
  Vec2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 resolution) { referenceResolution_ = resolution; }
  /// 0 matches the width, 1 the height; values outside 0…1 count as the nearer end.
  float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float weight) { matchWidthOrHeight_ = weight; }

  ScreenMatchMode MatchMode() const { return matchMode_; }
  void SetMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }

  /// Screen pixels per canvas unit: the width and height ratios of the screen to the reference, blended by the
  /// weight on a log scale (so that halving one and doubling the other at weight 0.5 gives 1), or the smaller of
  /// the two when expanding. A reference without area gives 1.
  float ScaleFactor(PixelSize screen) const;

 private:
  Vec2 referenceResolution_{800, 600};
  ScreenMatchMode matchMode_ = ScreenMatchMode::kMatchWidthOrHeight;
  float matchWidthOrHeight_ = 0;
};

}  // namespace platform
