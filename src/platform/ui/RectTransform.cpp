/*
 * Works out a node's rectangle on demand from its parents, and stamps the tree when a field that
 * decides sizes changes.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/SceneHost.h"
#include "platform/ui/UiLayout.h"

namespace platform {

void RectTransform::Describe(Fields<RectTransform>& fields) {
  fields.Field("AnchorMin", &RectTransform::anchorMin_)
      .Field("AnchorMax", &RectTransform::anchorMax_)
      .Field("Pivot", &RectTransform::pivot_)
      .Field("AnchoredPosition", &RectTransform::anchoredPosition_)
      .Field("SizeDelta", &RectTransform::sizeDelta_);
}

void RectTransform::Reshape(Vec2& field, Vec2 value) {
  // Setting an equal value leaves the stamp alone, so it does not cause another layout.
  if (field == value) return;
  field = value;
  GetNode().StampTree();
}

UiRect RectTransform::Rect() const {
  if (const auto placed = PlaceNode(GetNode(), Host().ScreenSize())) return placed->box.rect;
  // The anchors then span nothing, so the size is SizeDelta alone, 100×100 by default.
  return ChildBox(UiBox{}, GetNode()).rect;  // under no canvas: as if in a parent without area
}

PixelRect RectTransform::ScreenRect() const {
  const PixelSize screen = Host().ScreenSize();
  if (const auto placed = PlaceNode(GetNode(), screen)) return ToPixels(placed->box, placed->scaleFactor, screen);
  // Without a canvas there is no scale factor to give pixels.
  return {};
}

}  // namespace platform
