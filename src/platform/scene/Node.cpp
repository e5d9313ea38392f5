/*
 * Implements the scene tree's nodes: activation, kept world matrices, change stamps, path lookup,
 * and ownership of children and components. Transform setters go through StampTransform, which
 * raises the stamp, lists the node in the scene's move log and marks kept matrices from there down
 * as stale; WorldMatrix makes them again on the next read. Changes of shape go through StampTree,
 * which stamps the way up to the root. The counters behind the stamps are shared by the nodes of
 * all scenes, so stamps of different nodes can be compared.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "platform/scene/Scene.h"

namespace platform {
namespace {

glm::vec3 ToGlm(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromGlm(glm::vec3 v) { return {v.x, v.y, v.z}; }

std::uint64_t latestTransformStamp = 0;
std::uint64_t latestTreeStamp = 0;
std::uint64_t latestWorldVersion = 0;

}  // namespace

Node::Node(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

// The move log holds plain pointers, so the node leaves it before anything it owns goes.
Node::~Node() {
  scene_.Moves().Forget(*this);
  // Components first, while the children they may refer to still exist.
  components_.clear();
  children_.clear();
}

void Node::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  const bool wasActive = activeInHierarchy_;
  StampTree();
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  // Systems that hold what is below the node take it up or drop it.
  if (activeInHierarchy_ != wasActive) scene_.Moves().Note(*this);
}

// Stops where the value stays the same, since the nodes below depend on it alone. The flag is set
// before components are created, so a child that a creation hook adds copies the new state.
void Node::RefreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    CreateComponents();
  } else {
    for (const auto& component : components_) scene_.Tasks().StopOwnedBy(*component);
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy(now);
}

void Node::CreateComponents() {
  // Indexed, as a creation hook may add components and so move the vector's storage.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (!component.created_) scene_.Create(component);
  }
}

void Node::StampTransform() {
  transformStamp_ = ++latestTransformStamp;
  scene_.Moves().Note(*this);
  MarkWorldStale();
}

// Stopping at a stale node relies on everything below it being stale too. That holds because
// WorldMatrix refreshes the parents before the node, and a new or detached node starts stale.
void Node::MarkWorldStale() {
  if (worldStale_) return;
  worldStale_ = true;
  for (const auto& child : children_) child->MarkWorldStale();
}
std::uint64_t Node::LatestTransformStamp() { return latestTransformStamp; }

void Node::StampTree() {
  const std::uint64_t stamp = ++latestTreeStamp;
  for (Node* at = this; at; at = at->parent_) at->treeStamp_ = stamp;
}
std::uint64_t Node::LatestTreeStamp() { return latestTreeStamp; }

void Node::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  StampTransform();
}

void Node::SetLocalRotation(glm::quat rotation) {
  localRotation_ = rotation;
  StampTransform();
}

void Node::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  StampTransform();
}

Vec3 Node::LocalEulerAngles() const {
  float y = 0, x = 0, z = 0;
  // Each angle comes back within half a turn, so 270 degrees set about y reads as about -90.
  glm::extractEulerAngleYXZ(glm::mat4_cast(localRotation_), y, x, z);
  return {glm::degrees(x), glm::degrees(y), glm::degrees(z)};
}

void Node::SetLocalEulerAngles(Vec3 degrees) {
  localRotation_ =
      glm::quat_cast(glm::eulerAngleYXZ(glm::radians(degrees.y), glm::radians(degrees.x), glm::radians(degrees.z)));
  StampTransform();
}

glm::mat4 Node::LocalMatrix() const {
  // translate * rotate * scale, written out: the rotation's axes scaled, then the position. This runs for every
  // renderer each frame, and the two full matrix products cost more than the rest of the visibility pass.
  const glm::mat3 rotation = glm::mat3_cast(localRotation_);
  const glm::vec3 scale = ToGlm(localScale_);
  glm::mat4 matrix;
  // With no rotation, scale (2, 1, 1) and position (5, 0, 0), the local point (1, 0, 0) lands at
  // (7, 0, 0).
  for (int axis = 0; axis < 3; ++axis) matrix[axis] = glm::vec4(rotation[axis] * scale[axis], 0);
  matrix[3] = glm::vec4(ToGlm(localPosition_), 1);
  return matrix;
}

const glm::mat4& Node::WorldMatrix() const {
  if (worldStale_) {
    world_ = parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
    worldVersion_ = ++latestWorldVersion;
    worldStale_ = false;
  }
  return world_;
}

std::uint64_t Node::WorldMatrixVersion() const {
  (void)WorldMatrix();
  return worldVersion_;
}

const glm::mat4& Node::InverseWorldMatrix() const {
  const std::uint64_t version = WorldMatrixVersion();
  // A new entry has version 0, while the first world matrix made gets 1, so the inverse is always
  // computed on first use.
  if (!inverse_) inverse_ = std::make_unique<KeptInverse>();
  if (inverse_->version != version) *inverse_ = {glm::inverse(world_), version};
  return inverse_->matrix;
}

Vec3 Node::Position() const {
  if (!parent_) return localPosition_;
  return FromGlm(glm::vec3(WorldMatrix()[3]));
}

void Node::SetPosition(Vec3 position) {
  StampTransform();  // also marks a new parent, as SetParent ends here
  if (!parent_) {
    localPosition_ = position;
    return;
  }
  // Under an unrotated parent at (10, 0, 0) with scale 2, the world position (14, 0, 0) becomes
  // the local (2, 0, 0).
  localPosition_ = FromGlm(glm::vec3(parent_->InverseWorldMatrix() * glm::vec4(ToGlm(position), 1)));
}

glm::quat Node::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

Node* Node::Child(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

Node* Node::Find(std::string_view path) const {
  const Node* node = this;
  // Each turn takes one name off the front: "A/B" looks for A here, then for B below A. A missing
  // name makes the node null and ends the loop.
  while (!path.empty() && node) {
    const std::size_t slash = path.find('/');
    node = node->Child(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Node*>(node);
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

Node& Node::AddChild(std::string name) {
  auto child = std::make_unique<Node>(scene_, std::move(name));
  child->parent_ = this;
  child->activeInHierarchy_ = activeInHierarchy_;
  children_.push_back(std::move(child));
  children_.back()->StampTree();
  return *children_.back();
}

// Hands ownership to the caller, so dropping the result destroys the node and all below it.
// Returns null if `child` is not a direct child. The active state is left as it was; SetParent
// refreshes it.
std::unique_ptr<Node> Node::DetachChild(Node& child) {
  const auto found = std::find_if(children_.begin(), children_.end(),
                                  [&](const std::unique_ptr<Node>& each) { return each.get() == &child; });
  if (found == children_.end()) return nullptr;
  std::unique_ptr<Node> detached = std::move(*found);
  children_.erase(found);
  detached->parent_ = nullptr;
  detached->MarkWorldStale();
  StampTree();
  return detached;
}

void Node::SetParent(Node& parent) {
  if (&parent == parent_ || !parent_) return;
  // Read before detaching, while the old parents still count. Only the position is kept: local
  // rotation and scale stay as they are and now apply under the new parent.
  const Vec3 world = Position();
  std::unique_ptr<Node> self = parent_->DetachChild(*this);
  parent_ = &parent;
  parent.children_.push_back(std::move(self));
  StampTree();
  SetPosition(world);
  RefreshActiveInHierarchy(parent.activeInHierarchy_);
}

// The node, hooks and kinds are filled in before Create, whose OnCreate hook may use them. On an
// inactive node the component waits for RefreshActiveInHierarchy to create it.
void Node::Attach(std::unique_ptr<Component> component, const ComponentTraits& traits, bool create) {
  component->node_ = this;
  component->hooks_ = traits.hooks;
  component->kinds_ = traits.kinds;
  Component& attached = *component;
  components_.push_back(std::move(component));
  StampTree();
  if (create && activeInHierarchy_) scene_.Create(attached);
}

}  // namespace platform
