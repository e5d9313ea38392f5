#pragma once

#include <cassert>
#include <cstdint>
#include <span>
#include <type_traits>

#include "platform/scene/ComponentKinds.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Task.h"

namespace platform {

class Node;
class Scene;
class Engine;
class SceneHost;

/// The engine moments a component type takes part in; worked out from which hooks the type overrides.
enum Hook : std::uint8_t {
  kHookUpdate = 1 << 0,
  kHookLateUpdate = 1 << 1,
  kHookPhysicsStep = 1 << 2,
};

/// Behaviour attached to a node. The engine calls the hooks below at fixed moments of each frame; each is a no-op
/// unless overridden. A component owns no other node or component: it keeps handles to them.
class Component : public Object {
 public:
  /// A component is found by its own class alone unless its class declares more (see KindList).
  using Kinds = KindList<>;

  ~Component() override;

  Node& GetNode() const { return *node_; }
  Scene& GetScene() const;
  Engine& GetEngine() const;
  /// The engine as the systems reach it.
  SceneHost& Host() const;

  /// A disabled component gets no frame, physics-step or visibility calls; its tasks go on.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  /// Starts a timed task owned by this component: its first step runs at once. The task dies with the component
  /// and when the component's node is deactivated.
  TaskHandle StartTask(Task task);

  /// This component as a `T`, or nullptr when it is none. For a component class (its own, or a base it is found
  /// by, see KindList) a compare of a few type tags; for an interface it implements, the language's cast.
  template <class T>
  T* As();
  template <class T>
  const T* As() const {
    return const_cast<Component*>(this)->As<const T>();
  }

  /// When created: every reference field is already resolved, but other components may not have been created yet.
  virtual void OnCreate() {}
  /// Before its first frame: every component of the scene or template it came with has been created.
  virtual void OnStart() {}
  /// Every frame, in the order the components were started.
  virtual void OnUpdate() {}
  /// Every frame after every component's update and the timed tasks.
  virtual void OnLateUpdate() {}
  /// Every fixed physics step of 0.02 s of scaled time, before the physics world steps.
  virtual void OnPhysicsStep() {}
  /// In the first physics step in which this node's collider touches `other`'s.
  virtual void OnCollisionBegin(Node& other) { (void)other; }
  /// When a renderer on this node comes into some camera's view from none.
  virtual void OnBecameVisible() {}
  /// When a renderer on this node that was visible leaves every camera's view.
  virtual void OnBecameInvisible() {}
  /// When the UI rectangle of this node changes size.
  virtual void OnRectSizeChanged() {}
  /// When the component is destroyed, with its node or alone. Not called for a component never created.
  virtual void OnDestroyed() {}

 protected:
  Component() = default;
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

 private:
  friend class Node;
  friend class Scene;
  friend class HookList;

  /// For engine components that others keep lists of: the enabled flag has just changed.
  virtual void EnabledChanged() {}

  Node* node_ = nullptr;
  std::span<const KindTag> kinds_;
  std::uint8_t hooks_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  int hookSlots_[3] = {-1, -1, -1};
};

/// Which per-frame hooks `T` overrides, so that the engine calls only those.
template <class T>
constexpr std::uint8_t HooksOf() {
  std::uint8_t hooks = 0;
  if (!std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>) hooks |= kHookUpdate;
  if (!std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>) hooks |= kHookLateUpdate;
  if (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>) hooks |= kHookPhysicsStep;
  return hooks;
}

/// What the engine reads from a component class once: the frame hooks it overrides and the kinds it is found by.
struct ComponentTraits {
  std::uint8_t hooks = 0;
  std::span<const KindTag> kinds;
};

template <class T>
constexpr ComponentTraits TraitsOf() {
  return {HooksOf<T>(), kKindsOf<T>};
}

template <class T>
T* Component::As() {
  if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
    return this;
  } else if constexpr (std::is_base_of_v<Component, T>) {
    T* found = nullptr;
    for (KindTag kind : kinds_) {
      if (kind == kinds::TagOf<T>()) {
        found = static_cast<T*>(this);
        break;
      }
    }
    // The language's own answer, in debug builds: a class that others derive from but that declares no Kinds
    // would be missed.
    assert(found == dynamic_cast<T*>(this) && "a component class that others derive from declares its Kinds");
    return found;
  } else {
    // An interface a component implements: the few look-ups by one happen as scenes load.
    return dynamic_cast<T*>(this);
  }
}

}  // namespace platform
