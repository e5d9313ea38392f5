/*
 * Keeps the list of canvases and turns a frame's touches and virtual buttons into button clicks.
 * Update first reports changed sizes, then handles touches, then shortcuts, so hits are tested
 * against the tree as the reports left it. All of these steps take their canvases from DrawOrder,
 * whose back-to-front order decides which node is on top. Touches and shortcuts share one hit
 * test, TargetAt, so a covered button is out of reach for both.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonArea.h"
#include "platform/ui/ButtonShortcut.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

namespace platform {
namespace {

// The right and bottom edges are outside: x = 10 with width 20 takes 10 up to but not including
// 30, so two rectangles side by side never both claim a point, and an empty one claims none.
bool Contains(const PixelRect& rect, float x, float y) {
  return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

/// The button that a hit on `node` goes to: the nearest enabled one on it or above it, or the button of the
/// nearest enabled area on the way, if it can be tapped.
Button* TappableButtonFor(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent()) {
    for (std::size_t i = 0; i < at->ComponentCount(); ++i) {
      Component& component = at->ComponentAt(i);
      if (!component.Enabled()) continue;
      // The first enabled button or area ends the search even when it cannot be tapped, so a tap
      // on a non-interactable button does not fall through to one further up.
      if (auto* button = component.As<Button>()) return button->Interactable() ? button : nullptr;
      if (auto* area = component.As<ButtonArea>()) {
        Button* target = area->Target();
        return target && target->Tappable() ? target : nullptr;
      }
    }
  }
  return nullptr;
}

void TellSizeChanged(Node& node) {
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    if (component.Enabled()) component.OnRectSizeChanged();
  }
}

}  // namespace

void UiSystem::Add(Canvas& canvas) { canvases_.emplace_back(&canvas); }

std::vector<Canvas*> UiSystem::DrawOrder(const Scene& scene) {
  // Canvases do not sign off when they are destroyed; their handles are dropped here, before the
  // loop below dereferences them.
  std::erase_if(canvases_, [](const Handle<Canvas>& canvas) { return !canvas.Exists(); });
  std::vector<Canvas*> drawn;
  drawn.reserve(canvases_.size());
  for (const Handle<Canvas>& handle : canvases_) {
    Canvas* canvas = handle.Get();
    const Node& node = canvas->GetNode();
    // A canvas nested in another is left out, because the walk of its outermost canvas already
    // visits its nodes.
    if (&canvas->GetScene() == &scene && canvas->Enabled() && node.ActiveInHierarchy() &&
        RootCanvasOf(node) == canvas) {
      drawn.push_back(canvas);
    }
  }
  const auto behind = [](const Canvas* a, const Canvas* b) {
    const bool aOver = a->RenderMode() == CanvasMode::kOverlay;
    const bool bOver = b->RenderMode() == CanvasMode::kOverlay;
    if (aOver != bOver) return bOver;
    return a->SortOrder() < b->SortOrder();
  };
  // A few canvases, asked for several times a frame: sorted in place, each after those it ties with, as a stable sort
  // would without the buffer it takes.
  for (auto next = drawn.begin(); next != drawn.end(); ++next) {
    // Everything before `next` is sorted already; upper_bound finds the first canvas that must
    // come after this one, and the rotation moves it in there. Sort orders 0, 2, 1 become 0, 1, 2
    // at the last step.
    std::rotate(std::upper_bound(drawn.begin(), next, *next, behind), next, next + 1);
  }
  return drawn;
}

void UiSystem::Update(Scene& scene) {
  const PixelSize screen = scene.Host().ScreenSize();
  ReportSizeChanges(scene, screen);
  HandleTouches(scene, screen);
  HandleShortcuts(scene, screen);
}

void UiSystem::ReportSizeChanges(Scene& scene, PixelSize screen) {
  for (Canvas* canvas : DrawOrder(scene)) {
    // Checked canvas by canvas, as the reports of one canvas may change the next.
    const UiRect canvasRect = CanvasBox(canvas->GetNode(), screen).rect;
    const Vec2 canvasSize{canvasRect.width, canvasRect.height};
    if (!canvas->laidOut_.Stale(canvas->GetNode(), canvasSize)) continue;
    // Recorded ahead of the walk, since the reports made during it may change the tree again.
    canvas->laidOut_.Record(canvasSize);
    VisitCanvas(*canvas, screen, [canvas](Node& node, const UiBox& box) {
      auto* layout = node.GetComponent<RectTransform>();
      // Without a RectTransform only the canvas's own node has a watch, the one held by the
      // canvas; other such nodes are never told.
      SizeWatch* watch = layout ? &layout->sizeWatch_ : &node == &canvas->GetNode() ? &canvas->sizeWatch_ : nullptr;
      if (watch && watch->Changed({box.rect.width, box.rect.height})) TellSizeChanged(node);
      // This walk covers the nested canvas as part of the outer one, so its own record of a layout
      // no longer counts.
      if (auto* inner = node.GetComponent<Canvas>(); inner && inner != canvas) inner->laidOut_.Forget();
    });
  }
}

void UiSystem::HandleTouches(Scene& scene, PixelSize screen) {
  const Input& input = scene.Host().GetInput();
  // A finger stays taken while the input still lists it, which includes the frame its touch ends
  // in; it goes once it is no longer listed.
  std::erase_if(taken_, [&](std::int64_t finger) {
    for (int i = 0; i < input.TouchCount(); ++i) {
      if (input.GetTouch(i).fingerId == finger) return false;
    }
    return true;
  });
  for (int i = 0; i < input.TouchCount(); ++i) {
    const Touch& touch = input.GetTouch(i);
    switch (touch.phase) {
      case TouchPhase::kBegan: {
        const Node* target = TargetAt(scene, touch.position, screen);
        // A null entry is stored when no button was reached, which also replaces any press left
        // under the same finger id.
        presses_[touch.fingerId] = target ? TappableButtonFor(*target) : nullptr;
        if (target) {
          taken_.insert(touch.fingerId);
        } else {
          // The sweep above keeps an id that is listed again at once, so a new touch that misses
          // the interface has to clear the mark of the earlier one.
          taken_.erase(touch.fingerId);
        }
        break;
      }
      case TouchPhase::kEnded: {
        // The press is taken out of the map before the click runs.
        const auto pressed = presses_.extract(touch.fingerId);
        Button* button = pressed ? pressed.mapped().Get() : nullptr;
        // Only the start and the end of a touch count: sliding off the button and back on again
        // still clicks it.
        if (button && button == ButtonAt(scene, touch.position, screen)) button->Click();
        break;
      }
      case TouchPhase::kCanceled:
        presses_.erase(touch.fingerId);
        break;
      case TouchPhase::kMoved:
      case TouchPhase::kStationary:
        break;
    }
  }
}

void UiSystem::HandleShortcuts(Scene& scene, PixelSize screen) {
  const Input& input = scene.Host().GetInput();
  // Spares the layout walks and hit tests below in frames without a pressed button.
  if (!input.AnyButtonPressed()) return;
  std::map<std::string, Button*, std::less<>> topmost;  // by virtual button, of those pressed in this frame
  for (Canvas* canvas : DrawOrder(scene)) {
    const float factor = ScaleFactorOf(canvas->GetNode(), screen);
    VisitCanvas(*canvas, screen, [&](Node& node, const UiBox& box) {
      auto* button = node.GetComponent<Button>();
      if (!button || !button->Enabled()) return;
      for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        auto* shortcut = node.ComponentAt(i).As<ButtonShortcut>();
        if (!shortcut || !shortcut->Enabled() || !input.WasPressed(shortcut->VirtualButton())) continue;
        const PixelRect rect = ToPixels(box, factor, screen);
        // Hit tests count y from the bottom: on a screen 1000 high, a rectangle at y = 100 with
        // height 50 has its middle at 1000 - 100 - 25 = 875.
        const ScreenPoint middle{rect.x + rect.width / 2, static_cast<float>(screen.height) - rect.y - rect.height / 2};
        // The button must be what a touch on its middle would reach, so one under a panel is
        // skipped. Canvases come back to front, so a later match overwrites an earlier one and the
        // topmost remains.
        if (ButtonAt(scene, middle, screen) == button) topmost[shortcut->VirtualButton()] = button;
      }
    });
  }
  // Clicks wait until the walks are over, so what they change cannot disturb a tree being visited.
  for (const auto& [name, button] : topmost) button->Click();
}

Button* UiSystem::ButtonAt(Scene& scene, ScreenPoint point, PixelSize screen) {
  const Node* target = TargetAt(scene, point, screen);
  return target ? TappableButtonFor(*target) : nullptr;
}

const Node* UiSystem::TargetAt(Scene& scene, ScreenPoint point, PixelSize screen) {
  struct Target {
    const Node* node;
    PixelRect rect;
  };
  std::vector<Target> targets;  // back to front
  for (Canvas* canvas : DrawOrder(scene)) {
    const float factor = ScaleFactorOf(canvas->GetNode(), screen);
    VisitCanvas(*canvas, screen, [&](Node& node, const UiBox& box) {
      for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        auto* graphic = node.ComponentAt(i).As<Graphic>();
        if (graphic && graphic->Enabled() && graphic->RaycastTarget()) {
          targets.push_back({&node, ToPixels(box, factor, screen)});
          // One entry per node is enough, as its graphics share the node's rectangle.
          break;
        }
      }
    });
  }
  const float x = point.x;
  // Touches count from the bottom of the screen, rectangles from the top.
  const float y = static_cast<float>(screen.height) - point.y;
  // The last target drawn wins, and it blocks what lies beneath even when it leads to no button.
  for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
    if (Contains(target->rect, x, y)) return target->node;
  }
  return nullptr;
}

}  // namespace platform
