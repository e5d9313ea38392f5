#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Fog.h"
#include "platform/scene/HookList.h"
#include "platform/scene/MoveLog.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneHost.h"
#include "platform/scene/SceneSystem.h"
#include "platform/scene/Task.h"
#include "platform/scene/Template.h"

namespace platform {

class Engine;
class PhysicsWorld;
class Visibility;

/// One loaded scene: its node tree, the components' moments, its timed tasks, its physics world and its clock.
class Scene {
 public:
  /// Length of one physics step in seconds of scaled time.
  static constexpr float kPhysicsStep = 0.02f;

  /// A scene of `host`'s (the engine's), which gives it its own systems at once.
  Scene(SceneHost& host, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& GetEngine() const { return engine_; }
  /// The engine as the systems reach it.
  SceneHost& Host() const { return host_; }
  const std::string& Name() const { return name_; }
  Node& Root() const { return *root_; }
  TaskScheduler& Tasks() { return tasks_; }
  PhysicsWorld& Physics() { return *physics_; }
  Visibility& GetVisibility() { return *visibility_; }
  /// The nodes that moved, or were activated or deactivated, since the visibility pass and the physics world last
  /// looked.
  MoveLog& Moves() { return moves_; }
  /// The scene-wide fog the renderer applies; off until the scene or the game turns it on.
  Fog& GetFog() { return fog_; }
  const Fog& GetFog() const { return fog_; }

  /// Makes the scene's tree from a scene file. Throws LoadError, also for a component whose needs the scene does not
  /// meet (ComponentNeed), before any component is created; the scene is then left empty.
  void Build(const Template& scene);
  /// Makes a new node under `parent` from a template and creates its components before returning. Throws LoadError,
  /// also for a component whose needs the scene does not meet, leaving nothing behind.
  Node& Instantiate(const Template& source, Node& parent);

  /// Destroys the node and everything below it at the end of the frame, or once `delay` seconds of scaled time have
  /// passed. Destroying it again, or a node already gone, does nothing.
  void Destroy(Node& node, double delay = 0);
  /// Removes one component from its node at the end of the frame.
  void Destroy(Component& component);

  /// The first component of type T anywhere in the scene, in tree order.
  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    return root_->GetComponentInChildren<T>(includeInactive);
  }

  /// Scaled game time since the scene started, and the scaled length of the current frame.
  double Time() const { return time_; }
  float DeltaTime() const { return deltaTime_; }
  std::uint64_t FrameCount() const { return frame_; }

  // Used by nodes and components.
  void Create(Component& component);
  void Forget(Component& component);

 private:
  // The engine alone runs the steps of a frame, in the one order there is (Engine::Frame).
  friend class Engine;

  void BeginFrame(float deltaTime);
  void StartPending();
  /// Takes one fixed step's length from the scaled time the frames have given, when that much has built up.
  bool TakeFixedStep();
  /// Every physics-step hook; the engine then steps the physics world.
  void RunPhysicsSteps();
  void Update();
  void RunTasks();
  void LateUpdate();
  void FlushDestroys();

  struct DelayedDestroy {
    Handle<Node> node;
    double time;
  };
  void DestroyNow(Node& node);
  void DestroyNow(Component& component);

  /// Engine use (SceneHost::AddSystems): the scene owns `system` from now on.
  template <class T>
  T& AddSystem(std::unique_ptr<T> system) {
    T& added = *system;
    systems_.push_back(std::move(system));
    return added;
  }

  SceneHost& host_;
  Engine& engine_;
  std::string name_;
  TaskScheduler tasks_;
  MoveLog moves_;  // before the systems that read it, which may look at it as they go
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  PhysicsWorld* physics_ = nullptr;   // one of systems_
  Visibility* visibility_ = nullptr;  // one of systems_
  Fog fog_;
  HookList updates_{0};
  HookList lateUpdates_{1};
  HookList physicsSteps_{2};
  std::vector<Handle<Component>> pendingStart_;
  std::vector<Handle<Node>> nodesToDestroy_;
  std::vector<Handle<Component>> componentsToDestroy_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::unique_ptr<Node> root_;  // last, so that the tree goes before the systems its components use
  double time_ = 0;
  double physicsTime_ = 0;
  float deltaTime_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace platform
