#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Vec3.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Animator;
class AudioSource;
class Node;
class Renderer;
class RigidBody;
}  // namespace platform

/// The base of every actor in the world. When created it looks up, once, the engine parts its node carries (rigid
/// body, renderer and its materials, audio source, animation controller), so that per-frame code never searches the
/// node again, and it wraps position, name, material, visibility and activity in properties that keep working when
/// a part is missing or the node is going away.
class BaseObjectScene : public platform::Component {
 public:
  using Kinds = platform::KindList<BaseObjectScene>;
  using MaterialList = std::vector<std::shared_ptr<platform::Material>>;

  /// The node's name as copied when created; never re-read from the node.
  const std::string& Name() const { return _name; }
  /// Renames the node as well.
  void SetName(std::string name);

  /// The node's world position; once the node is destroyed, the last position read or written.
  platform::Vec3 Position() const;
  /// Moves the node, unless it is destroyed; the value is remembered either way.
  void SetPosition(platform::Vec3 position);

  platform::RigidBody* GetRigidbody() const { return _rigidbody.Get(); }
  /// Replaces the cached body; attaches nothing to the node.
  void SetRigidbody(platform::RigidBody* body);
  platform::Animator* GetAnimator() const { return _animator.Get(); }
  platform::AudioSource* GetAudioSource() const { return _audioSource.Get(); }
  platform::Renderer* GetRenderer() const { return _renderer.Get(); }

  /// The renderer's own material instances in slot order (empty without a renderer).
  const MaterialList& Materials() const { return _materials; }
  /// Stores the list and, with a renderer, gives it to the renderer.
  void SetMaterials(MaterialList materials);
  /// Slot 0 of the material list, or nullptr when the list is empty.
  std::shared_ptr<platform::Material> Material() const;
  /// Replaces slot 0 (other slots keep theirs) and re-applies the list; does nothing on an empty list.
  void SetMaterial(std::shared_ptr<platform::Material> material);

  platform::Node* Instance() const { return _instance.Get(); }
  /// The node's transform: in this engine the node itself.
  platform::Node* GetTransform() const { return _transform.Get(); }

  /// The last value given to SetIsVisible (false at first, whatever is drawn).
  bool IsVisible() const { return _isVisible; }
  /// Remembers the flag and enables or disables the node's mesh renderer, if it has one.
  void SetIsVisible(bool isVisible);
  /// The last value given to SetIsActive (false at first, whatever the node's state).
  bool IsActive() const { return _isActive; }
  /// Remembers the flag and activates or deactivates the node.
  void SetIsActive(bool isActive);

  /// Caches the node's parts. Subclasses with a creation step of their own call this first.
  void OnCreate() override;

 protected:
  BaseObjectScene() = default;

  /// The node exists and is not on its way out.
  bool NodeExists() const;

  std::string _name;
  bool _isVisible = false;
  bool _isActive = false;
  platform::Handle<platform::Node> _transform;
  mutable platform::Vec3 _position;  // a read remembers what it saw, for when the node is gone
  platform::Handle<platform::Node> _instance;
  platform::Handle<platform::RigidBody> _rigidbody;
  platform::Handle<platform::AudioSource> _audioSource;
  platform::Handle<platform::Animator> _animator;
  platform::Handle<platform::Renderer> _renderer;
  MaterialList _materials;
};
