/*
 * Scene, engine, host and tasks are all reached through node_, which must be set before those
 * calls.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace platform {

Component::~Component() {
  // Null when the component was never attached to a node.
  if (node_) node_->GetScene().Forget(*this);
}

Scene& Component::GetScene() const { return node_->GetScene(); }

Engine& Component::GetEngine() const { return node_->GetScene().GetEngine(); }

SceneHost& Component::Host() const { return node_->GetScene().Host(); }

void Component::SetEnabled(bool enabled) {
  // An unchanged value never reaches EnabledChanged.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  EnabledChanged();
}

TaskHandle Component::StartTask(Task task) { return GetScene().Tasks().Start(*this, std::move(task)); }

}  // namespace platform
