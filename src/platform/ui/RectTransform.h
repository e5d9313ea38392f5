#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/SizeWatch.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiGeometry.h"

namespace platform {

/// Places a UI node in its parent's rectangle. The anchors mark two points of the parent's rectangle as fractions
/// of its size (equal anchors: a point; apart: a stretch); the node's size is the distance between them plus
/// `SizeDelta`; its pivot, a fraction of its own size, sits `AnchoredPosition` away from the anchors' point that
/// the pivot's fractions pick. The node's local scale (x and y) then scales it and everything below it about the
/// pivot; its position and rotation are not used. A node under a canvas without a RectTransform takes its parent's
/// rectangle.
class RectTransform : public Component {
 public:
  static void Describe(Fields<RectTransform>& fields);

  /// The anchors and the size delta decide the sizes of this node and of those below it, so changing them has the
  /// canvas laid out again; the pivot and the anchored position only move rectangles.
  Vec2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 anchor) { Reshape(anchorMin_, anchor); }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 anchor) { Reshape(anchorMax_, anchor); }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }
  /// The pivot's offset from its anchor point, in the parent's units.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
  /// What the size adds to the distance between the anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 size) { Reshape(sizeDelta_, size); }

  /// The node's rectangle in its own units, placed around its pivot (the pivot is (0, 0)), for the engine's
  /// current screen. Worked out from the parents each time, so it is up to date at once after any change.
  UiRect Rect() const;
  /// Where the node is drawn, in screen pixels (origin at the top left), for the engine's current screen.
  PixelRect ScreenRect() const;

 private:
  friend class UiSystem;

  void Reshape(Vec2& field, Vec2 value);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};
  SizeWatch sizeWatch_;
};

}  // namespace platform
