/*
 * Keeps the score and the continue point of the lane. A reported landing replaces the stored
 * platform and position, raises the score and may raise the camera's speed. A continue swaps that
 * platform for a plain one at the stored position, then brings back the hero, the camera, the
 * interface and the main state in turn.
 */
#include "prototype/LaneWorld.h"

#include <algorithm>

#include "actors/CameraController.h"
#include "actors/Hero.h"
#include "actors/Platform.h"
#include "core/IGameInterface.h"
#include "core/Main.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "prototype/LevelCreator.h"
#include "prototype/PlatformCreator.h"

void LaneWorld::Needs(platform::ComponentNeeds& needs) { needs.InScene<Main>("Main"); }

void LaneWorld::Describe(platform::Fields<LaneWorld>& fields) {
  fields.Field("cameraController", &LaneWorld::cameraController)
      .Field("gameInterface", &LaneWorld::gameInterface)
      .Field("lane", &LaneWorld::lane_);
}

// Before the first landing the score is still -1, which is reported as 0.
int LaneWorld::GetScore() { return std::max(score, 0); }

void LaneWorld::UpdateScore(Platform* platform) {
  lastPlatform = platform;
  lastPosition = platform->Position();
  ++score;
  if (gameInterface) gameInterface->UpdateScore(score);
  // The first landing makes the score 0, and 0 % 20 is 0 as well, so the lower bound keeps it from
  // speeding the camera up; 20 and 40 do.
  if (score >= 1 && score % kPlatformsPerSpeedUp == 0 && cameraController) {
    cameraController->SetSpeed(cameraController->Speed + CameraController::SPEED_DELTA);
  }
}

void LaneWorld::RestoreLastPosition(bool isWatchedVideo) {
  Main& main = *Main::Instance();
  if (lastPlatform) GetScene().Destroy(lastPlatform->GetNode());
  // The plain platform that replaces the last one belongs to the lane and takes its look.
  platform::Node& parent = lane_ ? lane_->GetNode() : GetNode();
  const auto piece = GetEngine().GetResources().LoadTemplate(PlatformCreator::NAME_CLEAR);
  platform::Node& replacement = GetScene().Instantiate(*piece, parent);
  // The position was stored at the landing, so it does not depend on the destroyed platform.
  replacement.SetPosition(lastPosition);
  const bool day = !(lane_ && lane_->IsDarkTheme()) && main.GetGameSettings()->IsDay();
  if (auto* platform = replacement.GetComponent<Platform>()) platform->SetDayTheme(day);
  if (Hero* hero = Hero::Of(&main)) hero->RestoreHero(lastPosition, isWatchedVideo);
  if (cameraController) cameraController->RestoreCamera();
  if (gameInterface) gameInterface->HideGameOverMenu();
  main.SetState(Main::GameState::IDLE);
}
