#include "actors/Platform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "actors/Hero.h"
#include "actors/SpecialLook.h"
#include "core/AudioController.h"
#include "core/Main.h"
#include "platform/FloatText.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/Animator.h"

using platform::Vec3;

namespace {

constexpr int kVibrationMilliseconds = 40;

/// The chance that a platform at `z` mutates: 0.2, and 0.1 more for every 300 units, up to 0.5.
float MutationChance(float z) { return std::min(std::trunc(z / 300.0f) * 0.1f + 0.2f, 0.5f); }

}  // namespace

std::optional<float> Platform::HeroZ() {
  const Main* main = Main::Instance();
  const Hero* hero = Hero::Of(main);
  if (!hero) return std::nullopt;
  return hero->Position().z;
}

void Platform::OnCreate() {
  BaseObjectScene::OnCreate();
  platform::MaterialLibrary& library = GetEngine().GetMaterials();
  if (!materialDayPath_.empty()) materialDay = library.Load(materialDayPath_);
  if (!materialNightPath_.empty()) materialNight = library.Load(materialNightPath_);
}

void Platform::OnStart() {
  if (IsFall || IsLie) IsMutated = true;
  positionStart = Position();
  SetStartPositionY();
}

void Platform::SetStartPositionY() {
  const Vec3 position = Position();
  // The platform's own z, not its distance: the first stretch of a run is laid in place.
  if (position.z < distanceToStartMove) return;
  const std::optional<float> heroZ = HeroZ();
  if (!heroZ) return;
  const float dz = position.z - *heroZ;
  if (std::abs(dz) < 5) return;
  if (dz < distanceToStartMove) {
    SetPosition({position.x, dz * 0.5f + startPositionNearY, position.z});
    isStart = true;
  } else {
    // Far ahead: it waits until it comes into view.
    SetPosition({position.x, static_cast<float>(startPositionY), position.z});
  }
}

void Platform::OnUpdate() { CheckMoveToStartPosition(); }

void Platform::CheckMoveToStartPosition() {
  const float deltaTime = GetScene().DeltaTime();
  if (isStartFall) {
    platform::Node& node = GetNode();
    const glm::vec3 down = node.Rotation() * glm::vec3(0, -1, 0) * (speedFall * deltaTime);
    node.SetPosition(node.Position() + Vec3{down.x, down.y, down.z});
  }
  if (isFinish || !isStart) return;
  const Vec3 position = Position();
  if (position == positionStart) {
    isFinish = true;
  } else {
    SetPosition(Vec3::MoveTowards(position, positionStart, speedY * deltaTime));
  }
}

void Platform::OnBecameVisible() { isStart = true; }

void Platform::OnBecameInvisible() {
  const std::optional<float> heroZ = HeroZ();
  if (heroZ && *heroZ > Position().z) GetScene().Destroy(GetNode());
}

void Platform::OnCollisionBegin(platform::Node&) {
  Main* main = Main::Instance();
  if (!main) return;
  if (WorldController* world = main->GetWorldController()) world->UpdateScore(this);
  if (platform::Animator* animator = GetAnimator()) animator->SetInteger("state", 1);
  if (IsFall) {
    if (main->GetGameSettings()->IsVibration()) main->GetVibration()->Vibrate(kVibrationMilliseconds);
    StartTask(FallAfterTouch());
  }
  AudioController* audio = main->GetAudioController();
  if (IsSave) {
    if (audio) audio->PlayClip(AudioController::GameSound::PlatformSave);
    if (WorldController* world = main->GetWorldController()) world->SaveProgress();
  } else if (audio) {
    audio->PlayClip(AudioController::GameSound::PlatformDefault);
  }
}

platform::Task Platform::FallAfterTouch() {
  co_await platform::Wait{TIME_PLATFORM_WAIT};
  isStartFall = true;
  GetScene().Destroy(GetNode(), TIME_PLATFORM_DESTROY);
}

void Platform::Mutate() {
  // A save platform stays as it is: made to fall, it would drop a hero waiting on it after the save, in a state in
  // which leaving the view ends nothing, and the run could never go on.
  if (IsMutated || IsSave) return;
  const float chance = MutationChance(Position().z);
  platform::Log::Info("mutation = " + platform::ShortestFloatText(chance));
  platform::Random& random = GetEngine().GetRandom();
  if (!(random.Value() < chance)) return;
  const bool becomesFalling = random.Value() > 0.5f;
  IsFall = becomesFalling;
  IsLie = !becomesFalling;
  materialDay = ApplySpecialLook(*this, becomesFalling);
  IsMutated = true;
}

void Platform::SetDayTheme(bool isDayTheme) {
  if (!materialDay || !materialNight) return;
  SetMaterial(isDayTheme ? materialDay : materialNight);
}
