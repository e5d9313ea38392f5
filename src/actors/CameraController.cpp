/*
 * Moves the camera rig each frame from the hero's position and the game state, both reached
 * through Main. While a run is on, the rig advances at its speed and is then pulled closer if the
 * hero is far ahead; when idle it only settles behind the hero, and in other states it stands
 * still. Restoring after a continue also slows the rig through SetSpeed, which holds the limits.
 */
#include "actors/CameraController.h"

#include <algorithm>
#include <cmath>

#include "actors/Hero.h"
#include "core/ColorUtils.h"
#include "core/Main.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

using platform::Vec3;

namespace {

constexpr const char* LISTENER_NODE = "Camera";

Hero* SceneHero() {
  Main* main = Main::Instance();
  return Hero::Of(main);
}

}  // namespace

void CameraController::Needs(platform::ComponentNeeds& needs) { needs.Below<platform::Camera>("Camera"); }

void CameraController::Describe(platform::Fields<CameraController>& fields) {
  fields.Field<float>("Speed", &CameraController::Speed);
}

void CameraController::OnStart() {
  center = 0;
  const Vec3 position = Position();
  SetPosition({center, position.y, position.z});
}

void CameraController::OnLateUpdate() {
  Main* main = Main::Instance();
  Hero* hero = SceneHero();
  if (!main || !hero) return;
  const float heroZ = hero->Position().z;
  switch (main->State()) {
    case Main::GameState::RESUME: {
      platform::Node& node = GetNode();
      const glm::vec3 forward = node.Rotation() * glm::vec3(0, 0, 1) * (Speed * GetScene().DeltaTime());
      SetPosition(Position() + Vec3{forward.x, forward.y, forward.z});
      // Tested after the advance: a hero still far enough ahead pulls the rig in the same frame.
      if (heroZ - Position().z >= distance) StepTowardHero(heroZ);
      break;
    }
    case Main::GameState::IDLE:
      if (std::abs(heroZ - Position().z) != distance) StepTowardHero(heroZ);
      break;
    default:
      break;
  }
}

// Halves the remaining gap on each call: with the hero at z 50 and the rig at 25, the goal is 29
// and the rig moves to 27.
void CameraController::StepTowardHero(float heroZ) {
  const Vec3 position = Position();
  SetPosition(Vec3::Midpoint(position, {center, position.y, heroZ - distance}));
}

void CameraController::SetSpeed(float value) {
  float speed = std::max(value, SPEED_DEFAULT);
  // From 11, an increase asks for 13.5: the time scale goes up one step and the speed stays at 12.
  // Each further increase raises the time scale again.
  if (speed > SPEED_MAX) {
    if (Main* main = Main::Instance()) main->IncreaseTimeScale();
    speed = SPEED_MAX;
  }
  Speed = speed;
  lastSpeed = speed;
}

void CameraController::RestoreCamera() {
  // Reads where the hero stands now, so the hero must be put back first. The rig jumps there
  // without easing.
  if (Hero* hero = SceneHero()) {
    const Vec3 position = Position();
    SetPosition({position.x, position.y, hero->Position().z - distance});
  }
  DecreaseSpeed();
}

void CameraController::SetSound(bool isSound) {
  platform::Node* listenerNode = GetNode().Child(LISTENER_NODE);
  if (!listenerNode) return;
  if (auto* listener = listenerNode->GetComponent<platform::AudioListener>()) listener->SetEnabled(isSound);
}

void CameraController::SetBackground(bool day) {
  if (auto* camera = GetNode().GetComponentInChildren<platform::Camera>(true)) {
    camera->SetBackgroundColor(day ? platform::Color::White() : ColorUtils::GetColorNight());
  }
}
