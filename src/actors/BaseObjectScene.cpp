/*
 * Looks up a node's parts once at creation, then passes changes of name, position, materials,
 * visibility and activity on to them while keeping its own copy of each value. OnCreate must run
 * first: until then the handles are empty, and setters only change the stored copies.
 */
#include "actors/BaseObjectScene.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

void BaseObjectScene::OnCreate() {
  platform::Node& node = GetNode();
  _instance = &node;
  _name = node.Name();
  _transform = &node;
  _rigidbody = node.GetComponent<platform::RigidBody>();
  _renderer = node.GetComponent<platform::Renderer>();
  if (_renderer) _materials = _renderer->Materials();
  _audioSource = node.GetComponent<platform::AudioSource>();
  _animator = node.GetComponent<platform::Animator>();
}

// Both tests are needed: the handle is empty before OnCreate, and a node it still reaches may
// already be marked destroyed.
bool BaseObjectScene::NodeExists() const { return _instance && !_instance->IsDestroyed(); }

void BaseObjectScene::SetName(std::string name) {
  _name = std::move(name);
  if (_instance) _instance->SetName(_name);
}

platform::Vec3 BaseObjectScene::Position() const {
  if (NodeExists()) _position = _transform->Position();
  return _position;
}

void BaseObjectScene::SetPosition(platform::Vec3 position) {
  _position = position;
  if (NodeExists()) _transform->SetPosition(position);
}

void BaseObjectScene::SetRigidbody(platform::RigidBody* body) { _rigidbody = body; }

void BaseObjectScene::SetMaterials(MaterialList materials) {
  _materials = std::move(materials);
  if (!_renderer) return;
  _renderer->SetMaterials(_materials);
  // The renderer keeps copies; the object's list must be the instances it draws with, so that changing one shows.
  _materials = _renderer->Materials();
}

std::shared_ptr<platform::Material> BaseObjectScene::Material() const {
  return _materials.empty() ? nullptr : _materials.front();
}

// Edits a copy and goes through SetMaterials, so with a renderer Material() afterwards returns the
// renderer's instance, which need not be the object passed in.
void BaseObjectScene::SetMaterial(std::shared_ptr<platform::Material> material) {
  if (_materials.empty()) return;
  MaterialList materials = _materials;
  materials.front() = std::move(material);
  SetMaterials(std::move(materials));
}

void BaseObjectScene::SetIsVisible(bool isVisible) {
  _isVisible = isVisible;
  if (!_instance) return;
  // Looked up on each call because the cached renderer may be of another kind, which this flag
  // leaves alone.
  if (auto* mesh = _instance->GetComponent<platform::MeshRenderer>()) mesh->SetEnabled(isVisible);
}

void BaseObjectScene::SetIsActive(bool isActive) {
  _isActive = isActive;
  if (_instance) _instance->SetActive(isActive);
}
