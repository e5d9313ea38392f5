#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/input/Touch.h"
#include "platform/scene/Handle.h"

namespace platform {

class Button;
class Canvas;
class Scene;
struct PixelSize;

/// The engine's interface: the canvases that exist, the rectangle-size reports of their nodes, and the clicks made
/// by the frame's touches.
class UiSystem {
 public:
  /// Called by a canvas when it is created.
  void Add(Canvas& canvas);

  /// The canvases of `scene` that are laid out and drawn, back to front: the outermost canvases on active nodes,
  /// enabled, camera-space ones before overlay ones, then by sort order, then in the order they were created.
  std::vector<Canvas*> DrawOrder(const Scene& scene);

  /// The interface's step of a frame, after the first-frame calls: every active UI node whose rectangle has a new
  /// size since it was last laid out (a change of the screen, a scale factor or a layout field) tells the enabled
  /// components on it (OnRectSizeChanged); then each touch that ends on the button it began on clicks it. A node
  /// laid out for the first time has no earlier size, so it is not told.
  void Update(Scene& scene);

  /// The button a touch at `point` (screen pixels from the bottom left) reaches, or nullptr: the first raycast
  /// target from the top down decides, and its nearest enabled button, if interactable, is reached.
  Button* ButtonAt(Scene& scene, ScreenPoint point, PixelSize screen);

 private:
  void ReportSizeChanges(Scene& scene, PixelSize screen);
  void HandleTouches(Scene& scene, PixelSize screen);

  std::vector<Handle<Canvas>> canvases_;            // in creation order
  std::map<std::int64_t, Handle<Button>> presses_;  // by finger: the button its touch began on
};

}  // namespace platform
