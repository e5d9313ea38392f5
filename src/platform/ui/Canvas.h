#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/CanvasLayoutMark.h"
#include "platform/ui/SizeWatch.h"

namespace platform {

/// Where a canvas is drawn: behind the 3D view (full-screen backgrounds) or over it (menus, labels, buttons).
enum class CanvasMode { kCameraSpace, kOverlay };

/// Files name a canvas mode "cameraSpace" or "overlay".
template <>
struct FieldCodec<CanvasMode> {
  static constexpr const char* kExpected = "\"cameraSpace\" or \"overlay\"";
  static std::optional<CanvasMode> Read(const Json& value);
};

/// The root of a UI tree: its node's rectangle is the whole screen, in canvas units (screen pixels divided by the
/// scale factor of a CanvasScaler on the same node, or 1). The nodes below are laid out by their RectTransforms
/// and drawn in tree order, later siblings on top. A canvas below another canvas is part of that canvas's tree.
class Canvas : public Component {
 public:
  static void Describe(Fields<Canvas>& fields);

  CanvasMode RenderMode() const { return renderMode_; }
  void SetRenderMode(CanvasMode mode) { renderMode_ = mode; }
  /// Among canvases of one mode, a higher sort order is drawn later and so on top; equal ones go in the order
  /// they were created.
  int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) { sortOrder_ = order; }

  /// Joins the engine's interface, which lays the canvas out, draws it and hands it touches.
  void OnCreate() override;

 private:
  friend class UiSystem;

  CanvasMode renderMode_ = CanvasMode::kOverlay;
  int sortOrder_ = 0;
  SizeWatch sizeWatch_;  // for a canvas node without a RectTransform of its own
  CanvasLayoutMark laidOut_;
};

}  // namespace platform
