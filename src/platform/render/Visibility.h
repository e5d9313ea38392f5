#pragma once

#include <vector>

#include "platform/render/Frustum.h"

namespace platform {

class Camera;
class Renderer;
class Scene;

/// Tests every renderer's world bounds against every active camera's view, once a frame, and tells the renderers'
/// nodes when they come into view and when they leave every camera's view. Renderers and cameras join when they
/// are created and leave when they are destroyed.
class Visibility {
 public:
  /// Updates each renderer's visible flag; one that changes calls OnBecameVisible() or OnBecameInvisible() on every
  /// enabled component of its node. A disabled renderer, one on an inactive node, or any renderer while no enabled
  /// camera is on an active node, is not visible. The callbacks may create, move, enable or disable renderers and
  /// cameras; renderers they create, and every change to the cameras, count from the next pass.
  void Update(Scene& scene);

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void Add(Camera& camera);
  void Remove(Camera& camera);

 private:
  void Notify(Renderer& renderer);
  void Compact();

  std::vector<Renderer*> renderers_;  // a removed renderer leaves a hole until the end of the next pass
  std::vector<Camera*> cameras_;
  std::vector<Frustum> frustums_;  // the active cameras' views in the current pass; kept to reuse its storage
  bool holes_ = false;
};

}  // namespace platform
