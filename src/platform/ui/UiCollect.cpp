/*
 * Turns a scene's canvases into the quads the renderer draws for one frame. CollectUi takes the
 * canvases in UiSystem's draw order, walks each tree with VisitCanvas and lets the enabled
 * graphics append to the list chosen by render mode. Both lists are cleared first, so nothing
 * carries over between calls.
 */
#include "platform/ui/UiCollect.h"

#include "platform/render/Animator.h"
#include "platform/scene/SceneHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSystem.h"

namespace platform {
namespace {

Color ButtonTint(const Node& node) {
  const auto* button = node.GetComponent<Button>();
  return button && button->Enabled() ? button->Tint() : Color::White();
}

// The opacity animations give a node: the product of the poses of its animators and its parents' (a fading panel
// fades everything on it).
float AnimatedAlpha(const Node& node) {
  // A node at alpha 0.5 under a parent at 0.5 gets 0.25; a disabled animator leaves the product
  // unchanged.
  float alpha = 1;
  for (const Node* each = &node; each; each = each->Parent()) {
    const auto* animator = each->GetComponent<Animator>();
    if (animator && animator->Enabled()) alpha *= animator->Pose().alpha;
  }
  return alpha;
}

}  // namespace

void CollectUi(Scene& scene, PixelSize screen, UiDrawList& list) {
  list.behindScene.clear();
  list.overScene.clear();
  for (Canvas* canvas : scene.Host().GetUi().DrawOrder(scene)) {
    auto& quads = canvas->RenderMode() == CanvasMode::kCameraSpace ? list.behindScene : list.overScene;
    const float factor = ScaleFactorOf(canvas->GetNode(), screen);
    VisitCanvas(*canvas, screen, [&](Node& node, const UiBox& box) {
      const PixelRect rect = ToPixels(box, factor, screen);
      Color tint = ButtonTint(node);
      // The button's tint stays on its own node, while the alpha also comes from the ancestors.
      tint.a *= AnimatedAlpha(node);
      for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        auto* graphic = node.ComponentAt(i).As<Graphic>();
        if (graphic && graphic->Enabled()) graphic->Draw(rect, factor * box.scale.y, tint, quads);
      }
    });
  }
}

}  // namespace platform
