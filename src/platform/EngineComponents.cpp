/*
 * Puts the engine's built-in component types into a registry supplied by the caller, pairing each
 * type with a text name. Nothing is kept here between calls, so each registry has to be filled by
 * its own call.
 */
#include "platform/EngineComponents.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace platform {

void RegisterEngineComponents(ComponentRegistry& registry) {
  // The name is a literal, separate from the type argument: renaming a class does not change its
  // registered name.
  registry.Add<Camera>("Camera");
  registry.Add<MeshRenderer>("MeshRenderer");
  registry.Add<SpriteRenderer>("SpriteRenderer");
  registry.Add<TrailRenderer>("TrailRenderer");
  registry.Add<Animator>("Animator");
  registry.Add<RigidBody>("RigidBody");
  registry.Add<BoxCollider>("BoxCollider");
  registry.Add<SphereCollider>("SphereCollider");
  registry.Add<AudioSource>("AudioSource");
  registry.Add<AudioListener>("AudioListener");
}

}  // namespace platform
