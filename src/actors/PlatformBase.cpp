#include "actors/PlatformBase.h"

#include <cmath>
#include <optional>

#include "actors/Hero.h"
#include "actors/SpecialLook.h"
#include "core/Main.h"
#include "core/PlatformInfo.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Animator.h"

using platform::Vec3;

namespace {

std::optional<float> HeroZ() {
  const Main* main = Main::Instance();
  const Hero* hero = Hero::Of(main);
  if (!hero) return std::nullopt;
  return hero->Position().z;
}

}  // namespace

void PlatformBase::Describe(platform::Fields<PlatformBase>& fields) {
  fields.Field<std::string>("materialDay", &PlatformBase::materialDayPath_)
      .Field<std::string>("materialNight", &PlatformBase::materialNightPath_)
      .Field<bool>("IsFall", &PlatformBase::IsFall)
      .Field<bool>("IsLie", &PlatformBase::IsLie)
      .Field<bool>("IsSave", &PlatformBase::IsSave);
}

void PlatformBase::OnCreate() {
  BaseObjectScene::OnCreate();
  platform::MaterialLibrary& library = GetEngine().GetMaterials();
  if (!materialDayPath_.empty()) materialDay = library.Load(materialDayPath_);
  if (!materialNightPath_.empty()) materialNight = library.Load(materialNightPath_);
  platform::AudioSource* source = GetAudioSource();
  clipPlatform = source && source->Clip() ? source->Clip() : GetEngine().GetAudio().LoadClip(kClipPlatform);
  if (source) {
    source->SetClip(clipPlatform);
    source->SetPitch(kClipPitch);
  }
}

void PlatformBase::OnStart() {
  if (IsFall || IsLie) IsMutated = true;
  positionStart = Position();
  // Only the platform's own z keeps the first stretch in place; further on, every platform waits up high until
  // the hero comes near.
  if (positionStart.z < distanceToStartMove) return;
  const std::optional<float> heroZ = HeroZ();
  if (!heroZ || std::abs(positionStart.z - *heroZ) < 5) return;
  SetPosition({positionStart.x, static_cast<float>(startPositionY), positionStart.z});
}

void PlatformBase::OnUpdate() {
  if (isFinish) return;
  const Vec3 position = Position();
  if (isStart) {
    if (position == positionStart) {
      isFinish = true;
    } else {
      SetPosition(Vec3::MoveTowards(position, positionStart, speedY * GetScene().DeltaTime()));
    }
    return;
  }
  const std::optional<float> heroZ = HeroZ();
  if (heroZ && position.z - *heroZ < distanceToStartMove) isStart = true;
}

void PlatformBase::OnCollisionBegin(platform::Node&) {
  lastTouchTime_ = GetScene().Time();
  lastTouchPosition_ = Position();
  if (platform::AudioSource* source = GetAudioSource()) source->PlayOneShot(clipPlatform);
  if (platform::Animator* animator = GetAnimator()) animator->SetInteger("state", 1);
  if (IsFall) StartTask(FallAfterTouch());
  if (!IsSave) return;
  Main* main = Main::Instance();
  if (WorldController* world = main ? main->GetWorldController() : nullptr) world->SaveProgress();
}

platform::Task PlatformBase::FallAfterTouch() {
  co_await platform::Wait{TIME_PLATFORM_WAIT};
  // Without its collider the body touches nothing: the platform drops through whatever is below it.
  if (auto* collider = GetNode().GetComponent<platform::BoxCollider>()) collider->SetEnabled(false);
  platform::RigidBody* body = GetRigidbody();
  if (!body) {
    // A second touch before the fall waits again, but the platform falls with one body.
    body = &GetNode().AddComponent<platform::RigidBody>();
    SetRigidbody(body);
  }
  body->SetFreezeRotation(true);
  body->SetIsKinematic(false);
  body->SetUseGravity(true);
}

void PlatformBase::OnBecameInvisible() {
  // A platform restored in view is seen once where it was laid before its first frame raises it out of view: one
  // still ahead of the hero is kept, or the lane would have a hole where it should drop in.
  const std::optional<float> heroZ = HeroZ();
  if (heroZ && *heroZ < Position().z) return;
  Clear();
}

void PlatformBase::Clear() {
  if (auto* collider = GetNode().GetComponent<platform::BoxCollider>()) collider->SetEnabled(true);
  if (platform::RigidBody* body = GetRigidbody()) {
    GetScene().Destroy(*body);
    SetRigidbody(nullptr);
  }
  SetIsActive(false);
}

void PlatformBase::Restore(const PlatformInfo& info) {
  SetIsActive(true);
  GetNode().SetLocalPosition(info.Position);
  // A plain record leaves the platform as it was, falling or lying included.
  if (info.IsFall || info.IsLie) BecomeSpecial(info.IsFall);
}

void PlatformBase::Mutate() {
  if (IsMutated) return;
  platform::Random& random = GetEngine().GetRandom();
  if (random.Value() > 0.8f) BecomeSpecial(random.Value() > 0.5f);
}

void PlatformBase::BecomeSpecial(bool falling) {
  IsFall = falling;
  IsLie = !falling;
  materialDay = ApplySpecialLook(*this, falling);
  IsMutated = true;
}

void PlatformBase::SetDayTheme(bool isDayTheme) {
  if (!materialDay || !materialNight) return;
  SetMaterial(isDayTheme ? materialDay : materialNight);
}
