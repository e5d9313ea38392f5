#pragma once

#include "platform/Engine.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiGeometry.h"

namespace platform {

/// Scales the canvas on its node with the screen: a canvas made for `ReferenceResolution` keeps its layout on any
/// screen, matching the screen's width (weight 0), its height (weight 1) or a blend of the two.
class CanvasScaler : public Component {
 public:
  static void Describe(Fields<CanvasScaler>& fields);

  /// The screen size, in pixels, the canvas was designed for.
  Vec2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 resolution) { referenceResolution_ = resolution; }
  /// 0 matches the width, 1 the height; values outside 0…1 count as the nearer end.
  float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float weight) { matchWidthOrHeight_ = weight; }

  /// Screen pixels per canvas unit: the width and height ratios of the screen to the reference, blended by the
  /// weight on a log scale (so that halving one and doubling the other at weight 0.5 gives 1). A reference without
  /// area gives 1.
  float ScaleFactor(PixelSize screen) const;

 private:
  Vec2 referenceResolution_{800, 600};
  float matchWidthOrHeight_ = 0;
};

}  // namespace platform
