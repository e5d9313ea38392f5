#pragma once

#include <optional>

#include "platform/PixelSize.h"
#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiGeometry.h"

namespace platform {

/// Where a UI node lies: its rectangle in its own units around its pivot, and how its units map onto the canvas
/// (canvas point = origin + scale × own point).
struct UiBox {
  UiRect rect;
  Vec2 origin;
  Vec2 scale{1, 1};
};

/// A node laid out on its canvas, with the canvas's screen pixels per canvas unit.
struct PlacedNode {
  UiBox box;
  float scaleFactor = 1;
};

/// Screen pixels per canvas unit for the canvas on `canvasNode`: its CanvasScaler's factor, or 1 without one.
float ScaleFactorOf(const Node& canvasNode, PixelSize screen);
/// The box of a canvas's own node: the whole screen in canvas units, pivot in the middle.
UiBox CanvasBox(const Node& canvasNode, PixelSize screen);
/// The box of `child` inside its parent's box: from its RectTransform, or the parent's own box without one.
UiBox ChildBox(const UiBox& parent, const Node& child);
/// The outermost canvas on `node` or above it, or nullptr when the node is on no canvas.
Canvas* RootCanvasOf(const Node& node);
/// Lays out `node` on its root canvas; nothing when it is on no canvas.
std::optional<PlacedNode> PlaceNode(const Node& node, PixelSize screen);
/// A box's rectangle on the screen in pixels, origin at the top left.
PixelRect ToPixels(const UiBox& box, float scaleFactor, PixelSize screen);

namespace detail {
template <class F>
void VisitBoxes(Node& node, const UiBox& box, F& visit) {
  visit(node, box);
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    Node& child = node.ChildAt(i);
    if (child.ActiveInHierarchy()) VisitBoxes(child, ChildBox(box, child), visit);
  }
}
}  // namespace detail

/// Calls `visit(node, box)` on a canvas's node and every active node below it, parents before children, in the
/// order they are drawn. A visit may change what is below the node it is given; the walk sees the change.
template <class F>
void VisitCanvas(const Canvas& canvas, PixelSize screen, F&& visit) {
  Node& node = canvas.GetNode();
  detail::VisitBoxes(node, CanvasBox(node, screen), visit);
}

}  // namespace platform
