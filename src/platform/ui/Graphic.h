#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiDrawList.h"

namespace platform {

/// Base of what a canvas draws on a node's rectangle: a colour and whether touches hit it. A disabled graphic is
/// neither drawn nor hit.
class Graphic : public Component {
 public:
  using Kinds = KindList<Graphic>;
  /// The tint; white shows the image as it is.
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  /// Touches stop at a raycast target: the button on its node or above it gets them, and nothing behind it does.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  /// Appends the quads that show this graphic on `rect` (screen pixels), tinted by `tint` on top of its colour.
  /// `pixelsPerUnit` is how many screen pixels one unit of the node's rectangle covers.
  virtual void Draw(const PixelRect& rect, float pixelsPerUnit, Color tint, std::vector<UiQuad>& out) = 0;

 protected:
  explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

  /// Declares the fields every graphic has ("Color", "RaycastTarget") for a graphic type T.
  template <class T>
  static void DescribeGraphic(Fields<T>& fields) {
    fields.template Field<Color>("Color", &T::color_).template Field<bool>("RaycastTarget", &T::raycastTarget_);
  }

  /// The colour a quad gets: this graphic's colour times `tint`.
  Color Tinted(Color tint) const;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace platform
