#pragma once

namespace platform {

/// A system that one scene owns for as long as it lives (its physics world, its visibility pass). The scene knows it
/// by this alone; the engine, which knows every system, hands each new scene its own (SceneHost::AddSystems).
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  /// At each fixed step of the scene, after its components' physics-step hooks.
  virtual void Step(float /*seconds*/) {}
};

}  // namespace platform
