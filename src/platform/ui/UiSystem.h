#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "platform/input/Touch.h"
#include "platform/scene/Handle.h"

namespace platform {

class Button;
class Canvas;
class Node;
class Scene;
struct PixelSize;

/// The engine's interface: the canvases that exist, the rectangle-size reports of their nodes, and the clicks made
/// by the frame's touches and by the shortcuts of its virtual buttons.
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
  /// laid out for the first time has no earlier size, so it is not told. Then each virtual button pressed in the
  /// frame clicks the topmost button it is the shortcut of (ButtonShortcut). Runs also while time stands still.
  /// A canvas is laid out only when its size or the tree below it changed since its last layout.
  void Update(Scene& scene);

  /// The button a touch at `point` (screen pixels from the bottom left) reaches, or nullptr: the first raycast
  /// target from the top down decides, and its nearest enabled button, if interactable, is reached (or the button
  /// of a ButtonArea on the way, if it can be tapped).
  Button* ButtonAt(Scene& scene, ScreenPoint point, PixelSize screen);
  /// The touch of this finger began on the interface (on some raycast target, a button or not), which takes it
  /// whole: the game behind should not read it, in any of its phases. Known from the interface's step of the frame
  /// in which the touch began until the frame after it ends.
  bool TookTouch(std::int64_t fingerId) const { return taken_.contains(fingerId); }

 private:
  /// The node of the first raycast target at `point` from the top down, or nullptr.
  const Node* TargetAt(Scene& scene, ScreenPoint point, PixelSize screen);
  void ReportSizeChanges(Scene& scene, PixelSize screen);
  void HandleTouches(Scene& scene, PixelSize screen);
  void HandleShortcuts(Scene& scene, PixelSize screen);

  std::vector<Handle<Canvas>> canvases_;            // in creation order
  std::map<std::int64_t, Handle<Button>> presses_;  // by finger: the button its touch began on
  std::set<std::int64_t> taken_;                    // fingers whose touch began on the interface
};

}  // namespace platform
