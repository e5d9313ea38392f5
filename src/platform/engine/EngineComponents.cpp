/*
 * Fills a caller's ComponentRegistry from a fixed list, with one Add call per component type that
 * pairs the type, as a template argument, with a string name.
 */
#include "platform/engine/EngineComponents.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SceneFog.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonArea.h"
#include "platform/ui/ButtonShortcut.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

// Works on the caller's registry in place and returns nothing. The list is written by hand, so a
// new component type needs its header included above and its own line here, or this function
// leaves it out.
void RegisterEngineComponents(ComponentRegistry& registry) {
  // The name is a plain literal that the compiler does not check against the type: renaming the
  // class Camera would leave "Camera" as it is, and a misspelt name would still compile.
  registry.Add<Camera>("Camera");
  registry.Add<MeshRenderer>("MeshRenderer");
  registry.Add<SpriteRenderer>("SpriteRenderer");
  registry.Add<TrailRenderer>("TrailRenderer");
  registry.Add<ParticleEmitter>("ParticleEmitter");
  registry.Add<SceneFog>("SceneFog");
  registry.Add<Animator>("Animator");
  registry.Add<RigidBody>("RigidBody");
  registry.Add<BoxCollider>("BoxCollider");
  registry.Add<SphereCollider>("SphereCollider");
  registry.Add<AudioSource>("AudioSource");
  registry.Add<AudioListener>("AudioListener");
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasScaler>("CanvasScaler");
  registry.Add<RectTransform>("RectTransform");
  registry.Add<Image>("Image");
  registry.Add<RawImage>("RawImage");
  registry.Add<Text>("Text");
  registry.Add<Button>("Button");
  registry.Add<ButtonArea>("ButtonArea");
  registry.Add<ButtonShortcut>("ButtonShortcut");
}

}  // namespace platform
