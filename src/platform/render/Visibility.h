#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry/BoundsTree.h"
#include "platform/geometry/Frustum.h"
#include "platform/scene/SceneSystem.h"

namespace platform {

class Camera;
class Renderer;
class Scene;

/// Tests the renderers' world bounds against every active camera's view, once a frame, and tells the renderers'
/// nodes when they come into view and when they leave every camera's view. Renderers and cameras join when they
/// are created and leave when they are destroyed. The renderers' boxes are kept in a tree that follows the scene's
/// moves, so that a pass looks only at the renderers near a camera's view and at those that were in view. What each
/// camera was found to see is kept until the next pass: it is what gets drawn.
class Visibility final : public SceneSystem {
 public:
  /// A camera that was live in the last pass, with the renderers found in its view, in the order they joined.
  struct CameraView {
    Camera* camera;
    std::vector<Renderer*> renderers;
  };

  /// Updates each renderer's visible flag; one that changes calls OnBecameVisible() or OnBecameInvisible() on every
  /// enabled component of its node, renderers in the order they joined. A disabled renderer, one on an inactive
  /// node, or any renderer while no enabled camera is on an active node, is not visible. The callbacks may create,
  /// move, enable or disable renderers and cameras; renderers they create, and every change to the cameras, count
  /// from the next pass.
  void Update(Scene& scene);
  /// The live cameras of the last pass in the order they joined, and what each saw. A renderer destroyed since is
  /// gone from them; one disabled or moved since is not.
  /// Each camera's list is made when first asked for after a pass (a headless game never asks).
  const std::vector<CameraView>& Views();

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  /// The renderer's box in its node's space changed.
  void BoundsChanged(Renderer& renderer);
  void Add(Camera& camera);
  void Remove(Camera& camera);

 private:
  struct Entry {
    Renderer* renderer = nullptr;     // none while the place is free
    BoundsTree::Leaf leaf = nullptr;  // none until its bounds are first taken up
    std::uint64_t order = 0;          // when it joined: the callbacks go in this order
    std::uint64_t pass = 0;           // the last pass that took it up for testing
    std::uint64_t inView = 0;         // the pass that found its box in a view, unless it moved since
    bool boundsChanged = false;
  };

  /// Carries the moves of the scene and the changed boxes into the tree.
  void TakeMoves(Scene& scene);
  void Refit(int slot);
  /// Takes up, once a pass, the renderers whose boxes are in a camera's view, and marks them so; those after
  /// `after` in joining order only.
  void FindInViews(std::uint64_t after);
  /// Sorts the candidates from `from` on in among those before, which are in joining order.
  void SortInNewcomers(std::ptrdiff_t from);
  void TakeUp(int slot);
  bool InAView(const Bounds& bounds) const;
  /// Once a callback has moved something: renderers still to come in this pass that it moved into view join it.
  void FindMovedIntoView(Scene& scene, std::size_t tested);
  void Notify(Renderer& renderer);
  /// Puts each renderer in view into the view of each camera that sees it.
  void FillViews();

  std::vector<Entry> entries_;
  std::vector<int> freeSlots_;
  BoundsTree tree_;
  std::vector<int> changedBounds_;  // places of the renderers whose boxes changed since the last pass
  std::vector<int> visible_;        // places of the renderers visible after the last pass
  std::vector<int> candidates_;     // places to test in the current pass, in joining order
  std::vector<void*> found_;        // kept to reuse its storage
  std::vector<Camera*> cameras_;
  std::vector<Frustum> frustums_;  // the live cameras' views in the current pass, as views_; kept to reuse its storage
  std::vector<CameraView> views_;
  bool viewsFilled_ = false;
  std::uint64_t joined_ = 0;
  std::uint64_t pass_ = 0;
};

}  // namespace platform
