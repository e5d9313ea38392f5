#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/MoveLog.h"

namespace platform {

class Scene;

/// A named object of the scene tree: an own active flag, a transform relative to its parent, ordered children and
/// ordered components. The tree owns its nodes; everything else refers to them by handle.
class Node : public Object {
 public:
  Node(Scene& scene, std::string name);
  ~Node() override;
  Node(const Node&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene& GetScene() const { return scene_; }

  /// Active in the scene: this node and all its parents are active.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  bool ActiveSelf() const { return activeSelf_; }
  /// Activating creates the components that have never been created; deactivating stops their timed tasks.
  void SetActive(bool active);
  /// Scheduled for destruction at the end of the frame, or destroyed.
  bool IsDestroyed() const { return destroyed_; }

  // Transform.
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position);
  glm::quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(glm::quat rotation);
  /// Rotation as Euler angles in degrees, applied about z, then x, then y.
  Vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(Vec3 degrees);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale);
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  glm::quat Rotation() const;
  glm::mat4 LocalMatrix() const;
  /// Kept from one read to the next: made again only once this node or one above it has moved since.
  const glm::mat4& WorldMatrix() const;
  /// Changes whenever the kept world matrix is made again (this reads it first): a value it gave before still
  /// holds while the node and those above it stand where they stood.
  std::uint64_t WorldMatrixVersion() const;
  /// The inverse of the world matrix, kept as it is: it takes world positions into this node's space.
  const glm::mat4& InverseWorldMatrix() const;
  /// Grows whenever this node's local transform or its parent changes: a node whose stamp and whose parents' stamps
  /// are all at most a value LatestTransformStamp() gave has not moved in the world since.
  std::uint64_t TransformStamp() const { return transformStamp_; }
  /// The stamp of the latest transform change of any node.
  static std::uint64_t LatestTransformStamp();

  // Tree.
  /// Grows whenever this node or one below it is added, removed, moved to another parent, activated or
  /// deactivated, or gains or loses a component, and when a component asks (StampTree): a tree whose root's stamp
  /// is at most a value LatestTreeStamp() gave has kept its shape since.
  std::uint64_t TreeStamp() const { return treeStamp_; }
  /// The stamp of the latest tree change of any node.
  static std::uint64_t LatestTreeStamp();
  /// Records a change of this node's shape on it and on every node above it.
  void StampTree();
  Node* Parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  Node& ChildAt(std::size_t index) const { return *children_[index]; }
  /// The direct child with exactly this name, or nullptr.
  Node* Child(std::string_view name) const;
  /// The node at a '/'-separated path of child names below this one ("" is this node), or nullptr.
  Node* Find(std::string_view path) const;
  /// The names from the tree's root down to this node, joined by '/'.
  std::string Path() const;
  /// A new, empty, active child at the end of the children. Its components are created as they are added.
  Node& AddChild(std::string name);
  /// Moves this node under `parent` (at the end), keeping its world position.
  void SetParent(Node& parent);

  // Components.
  std::size_t ComponentCount() const { return components_.size(); }
  Component& ComponentAt(std::size_t index) const { return *components_[index]; }

  /// Adds a component; on a node active in the scene it is created at once.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), TraitsOf<T>());
    return added;
  }

  /// The first component of type T (a subclass or implementation counts) on this node, or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = component->As<T>()) return found;
    }
    return nullptr;
  }

  /// The first component of type T on this node or below it, depth first; inactive nodes only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* found = GetComponent<T>()) return found;
    for (const auto& child : children_) {
      if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  /// Every component of type T on this node and below it, depth first.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_) {
      if (auto* found = component->As<T>()) out.push_back(found);
    }
    for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
  }

  /// Calls `visit` on this node and every node below it, parents before children.
  template <class F>
  void Visit(F&& visit) {
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visit);
  }

  /// Engine use: attaches a component built elsewhere (templates clone theirs), creating it if the node is active.
  void Attach(std::unique_ptr<Component> component, const ComponentTraits& traits, bool create = true);

 private:
  friend class Scene;
  friend class MoveLog;

  void RefreshActiveInHierarchy(bool parentActive);
  void StampTransform();
  /// This node and every node below it stand somewhere else in the world: their kept world matrices are stale.
  void MarkWorldStale();
  void CreateComponents();
  std::unique_ptr<Node> DetachChild(Node& child);

  // What every frame reads of every node comes first, so that walking a node's parents touches few cache lines.
  Node* parent_ = nullptr;
  std::uint64_t transformStamp_ = 0;
  Vec3 localPosition_;
  glm::quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  // Stale marks every node below as stale too, so a move walks down only to nodes read since the last one.
  mutable bool worldStale_ = true;
  std::int32_t moveLogSlots_[MoveLog::kReaders] = {-1, -1};  // place in each reader's list of the scene's move log
  mutable glm::mat4 world_{1};
  mutable std::uint64_t worldVersion_ = 0;
  struct KeptInverse {
    glm::mat4 matrix;
    std::uint64_t version;  // of the world matrix it was made from
  };
  // Made for the few nodes that are asked (those whose children are placed in the world), so the many are no larger.
  mutable std::unique_ptr<KeptInverse> inverse_;
  Scene& scene_;
  std::uint64_t treeStamp_ = 0;
  std::string name_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
