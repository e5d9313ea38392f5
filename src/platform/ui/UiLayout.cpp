/*
 * Computes where UI nodes lie. Boxes are built from the canvas's node downwards, each child's from
 * its parent's, and stay in canvas units until ToPixels applies the scale factor and turns y over.
 * PlaceNode takes this path for a single node.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

Vec2 CanvasPoint(const UiBox& box, float x, float y) {
  return {box.origin.x + box.scale.x * x, box.origin.y + box.scale.y * y};
}

}  // namespace

float ScaleFactorOf(const Node& canvasNode, PixelSize screen) {
  const auto* scaler = canvasNode.GetComponent<CanvasScaler>();
  return scaler && scaler->Enabled() ? scaler->ScaleFactor(screen) : 1.0f;
}

UiBox CanvasBox(const Node& canvasNode, PixelSize screen) {
  const float factor = ScaleFactorOf(canvasNode, screen);
  // At factor 2 a 1920 × 1080 screen is 960 × 540 units: the rectangle starts at (-480, -270) and
  // the origin is (480, 270), so canvas point (0, 0) is the screen's bottom left.
  const Vec2 size{static_cast<float>(screen.width) / factor, static_cast<float>(screen.height) / factor};
  return {{-size.x / 2, -size.y / 2, size.x, size.y}, {size.x / 2, size.y / 2}, {1, 1}};
}

UiBox ChildBox(const UiBox& parent, const Node& child) {
  const auto* layout = child.GetComponent<RectTransform>();
  if (!layout) return parent;
  const UiRect& area = parent.rect;
  // Anchors are fractions of the parent's rectangle, and SizeDelta is added to the span between
  // them. With a parent from x = -100, 200 wide, anchors 0 and 1 span -100 to 100, and a SizeDelta
  // of -20 makes the child 180 wide.
  const Vec2 low{area.x + layout->AnchorMin().x * area.width, area.y + layout->AnchorMin().y * area.height};
  const Vec2 high{area.x + layout->AnchorMax().x * area.width, area.y + layout->AnchorMax().y * area.height};
  const Vec2 size{high.x - low.x + layout->SizeDelta().x, high.y - low.y + layout->SizeDelta().y};
  const Vec2 pivot = layout->Pivot();
  const Vec2 pivotAt{low.x + (high.x - low.x) * pivot.x + layout->AnchoredPosition().x,
                     low.y + (high.y - low.y) * pivot.y + layout->AnchoredPosition().y};
  const Vec3 scale = child.LocalScale();
  // The pivot is the child's own (0, 0): a width of 180 with pivot 0.5 starts at -90. Only the
  // origin is mapped through the parent, while scales multiply down the tree.
  return {{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y},
          CanvasPoint(parent, pivotAt.x, pivotAt.y),
          {parent.scale.x * scale.x, parent.scale.y * scale.y}};
}

Canvas* RootCanvasOf(const Node& node) {
  Canvas* root = nullptr;
  for (const Node* at = &node; at; at = at->Parent()) {
    // Overwritten at each canvas met on the way up, so the outermost one remains.
    if (auto* canvas = at->GetComponent<Canvas>()) root = canvas;
  }
  return root;
}

std::optional<PlacedNode> PlaceNode(const Node& node, PixelSize screen) {
  const Canvas* canvas = RootCanvasOf(node);
  if (!canvas) return std::nullopt;
  std::vector<const Node*> path;  // from the node up to, not including, the canvas's node
  // This ends because the canvas was found on the node or above it.
  for (const Node* at = &node; at != &canvas->GetNode(); at = at->Parent()) path.push_back(at);
  PlacedNode placed{CanvasBox(canvas->GetNode(), screen), ScaleFactorOf(canvas->GetNode(), screen)};
  for (auto at = path.rbegin(); at != path.rend(); ++at) placed.box = ChildBox(placed.box, **at);
  return placed;
}

PixelRect ToPixels(const UiBox& box, float scaleFactor, PixelSize screen) {
  const Vec2 a = CanvasPoint(box, box.rect.x, box.rect.y);
  const Vec2 b = CanvasPoint(box, box.rect.x + box.rect.width, box.rect.y + box.rect.height);
  // A negative scale swaps the corners, so min, max and abs keep left and top true and the size
  // positive.
  const float left = std::min(a.x, b.x) * scaleFactor;
  const float top = std::max(a.y, b.y) * scaleFactor;  // canvas y grows upwards, screen y downwards
  return {left, static_cast<float>(screen.height) - top, std::abs(b.x - a.x) * scaleFactor,
          std::abs(b.y - a.y) * scaleFactor};
}

}  // namespace platform
