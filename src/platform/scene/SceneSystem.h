#pragma once

namespace platform {

/// A system that one scene owns for as long as it lives (its physics world, its visibility pass). The scene knows it
/// by this alone, and names it only by a forward declaration; the engine, which knows every system, hands each new
/// scene its own (SceneHost::AddSystems) and runs them in the frame.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
};

}  // namespace platform
