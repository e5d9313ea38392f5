#include "actors/Hero.h"

#include "actors/LandingPlatform.h"
#include "core/AudioController.h"
#include "core/ColorUtils.h"
#include "core/Main.h"
#include "platform/engine/Engine.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/TrailRenderer.h"

namespace {

constexpr const char* kMaterialLight = "materials/hero_light";
constexpr const char* kMaterialDark = "materials/hero_dark";

}  // namespace

void Hero::Describe(platform::Fields<Hero>& fields) {
  fields.Field("CountContinues", &Hero::CountContinues).Field("CountContinuesVideo", &Hero::CountContinuesVideo);
}

Hero* Hero::Of(const Main* main) { return main ? dynamic_cast<Hero*>(main->GetHero()) : nullptr; }

void Hero::OnCreate() {
  BaseObjectScene::OnCreate();
  trailRenderer = GetNode().GetComponent<platform::TrailRenderer>();
  platform::MaterialLibrary& materials = GetEngine().GetMaterials();
  matLight = materials.Load(kMaterialLight);
  matDark = materials.Load(kMaterialDark);
}

void Hero::OnStart() {
  jumpDirection = 1;
  jumpVelocity = kJumpVelocity;
}

void Hero::OnUpdate() {
  // A held touch keeps IsJump raised, so the hero jumps again at every landing.
  if (CanJump && IsGrounded && IsJump) Jump(jumpDirection);
}

void Hero::Jump(int direction) {
  if (!CanJump || !IsGrounded) return;
  Main* main = Main::Instance();
  if (main && main->State() != Main::GameState::RESUME) main->SetState(Main::GameState::RESUME);
  disableJump.Stop();
  IsGrounded = false;
  ++countJumps;
  if (platform::RigidBody* body = GetRigidbody()) {
    const float side = IsInvertedJump ? -1.0f : 1.0f;
    body->SetVelocity({jumpVelocity.x * static_cast<float>(direction) * side, jumpVelocity.y, jumpVelocity.z});
  }
}

void Hero::OnCollisionBegin(platform::Node& other) {
  IsGrounded = true;
  // A pooled platform is landed on as a laid one is: without the snap to its centre, every hop would end a little
  // further on than the last, and the hero would walk off the lane of a pooled run within a minute or two.
  const BaseObjectScene* platform = LandingPlatformOn(other);
  if (!platform) return;
  const platform::Vec3 centre = platform->Position();
  SetPosition({centre.x, Position().y, centre.z});
  IsInvertedJump = IsLying(*platform);
  if (IsFalling(*platform)) {
    // A second touch of a falling platform restarts the countdown: an older one left running would take the jump
    // away after the hero has already left for solid ground.
    disableJump.Stop();
    disableJump = StartTask(DisableJump());
  }
}

platform::Task Hero::DisableJump() {
  co_await platform::Wait{kTimeDisableJump};
  CanJump = false;
}

void Hero::OnBecameInvisible() {
  Main* main = Main::Instance();
  if (!main || main->State() != Main::GameState::RESUME) return;
  main->SetState(Main::GameState::GAME_OVER);
  if (AudioController* audio = main->GetAudioController()) audio->PlayClip(AudioController::GameSound::GameOver);
  // Kinematic, the hero stays where it dropped out of view until a continue.
  if (platform::RigidBody* body = GetRigidbody()) body->SetIsKinematic(true);
}

void Hero::RestoreHero(platform::Vec3 position, bool isWatchedVideo) {
  if (isWatchedVideo) {
    --CountContinuesVideo;
  } else {
    --CountContinues;
  }
  if (platform::RigidBody* body = GetRigidbody()) {
    // Dynamic first: a kinematic body's velocity is the one its node's moves give it.
    body->SetIsKinematic(false);
    body->SetVelocity({});
  }
  SetPosition({position.x, position.y + 2, position.z});
  CanJump = true;
}

void Hero::SetTheme(bool isDay) {
  const platform::Color trailColor = isDay ? ColorUtils::GetColorNight() : platform::Color::White();
  if (trailRenderer) {
    trailRenderer->SetStartColor(trailColor);
    trailRenderer->SetEndColor(trailColor);
  }
  SetMaterial(isDay ? matDark : matLight);
}
