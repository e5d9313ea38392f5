/*
 * Lays a lane of platforms through tasks that share one cursor, positionX and positionZ. Creation
 * sets the cursor and the band, places the hero and the first platform, then starts a task; each
 * late update compares the cursor with the target's z and may raise the limit and start another.
 * Every platform laid moves the cursor 5 along z, so tasks running side by side extend the same
 * lane.
 */
#include "prototype/LevelCreator.h"

#include "actors/CameraController.h"
#include "actors/Hero.h"
#include "actors/Platform.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

void LevelCreator::Describe(platform::Fields<LevelCreator>& fields) {
  fields.Field("target", &LevelCreator::target)
      .Field("maxMutates", &LevelCreator::maxMutates)
      .Field("isDarkTheme", &LevelCreator::isDarkTheme);
}

void LevelCreator::OnCreate() {
  if (!target) {
    if (auto* camera = GetScene().FindComponent<CameraController>()) target = &camera->GetNode();
  }
  // Integer division makes this 7, so the band runs from 2 to 12 and platforms lie at x = 2, 7 or
  // 12.
  positionX = WORLD_WIDTH / 2;
  maxPositionX = positionX + stepMax;
  minPositionX = positionX - stepMax;
  if (!draws_) draws_ = LaneDraws::From(GetEngine().GetRandom());
  platformCreator.emplace(maxMutates, *draws_);
  // The hero goes first, while positionZ is still -5: laying the platform moves it on to 0.
  createHero();
  createPlatform(std::string(PlatformCreator::NAME_CLEAR));
  StartTask(createPlatforms());
}

void LevelCreator::OnStart() {
  if (isDarkTheme) setDayTheme(false);
}

void LevelCreator::createHero() {
  if (auto* hero = GetScene().FindComponent<Hero>()) {
    hero->SetPosition(
        {static_cast<float>(positionX), static_cast<float>(positionY + 2), static_cast<float>(positionZ)});
  }
}

void LevelCreator::createPlatform(const std::string& name) {
  const auto piece = GetEngine().GetResources().LoadTemplate(name);
  platform::Node& node = GetScene().Instantiate(*piece, GetNode());
  node.SetPosition({static_cast<float>(positionX), static_cast<float>(positionY), static_cast<float>(positionZ)});
  if (isDarkTheme) {
    if (auto* platform = node.GetComponent<Platform>()) platform->SetDayTheme(false);
  }
  positionZ += STEP_Z;
}

platform::Task LevelCreator::createPlatforms() {
  while (positionZ <= worldVisibleDistance) {
    // At a bound the lane steps back toward the middle, and the creator is told the side of the bound.
    if (positionX >= maxPositionX) {
      // From x = 12 the next platform lies at 7. The task then ends, and laying goes on from there
      // in another task.
      positionX -= STEP_X;
      createPlatform(platformCreator->createPlatform(PlatformCreator::DIRECTION_RIGHT));
      co_return;
    }
    if (positionX <= minPositionX) {
      positionX += STEP_X;
      createPlatform(platformCreator->createPlatform(PlatformCreator::DIRECTION_LEFT));
      co_return;
    }
    // A draw of exactly 0.5 goes left.
    const bool right = draws_->value() > 0.5f;
    positionX += right ? STEP_X : -STEP_X;
    createPlatform(
        platformCreator->createPlatform(right ? PlatformCreator::DIRECTION_RIGHT : PlatformCreator::DIRECTION_LEFT));
    co_await platform::NextFrame{};
  }
}

void LevelCreator::OnLateUpdate() {
  if (!target) return;
  // Checked every frame: while the end stays this near, each frame starts one more task.
  if (static_cast<float>(positionZ) - target->Position().z <= static_cast<float>(WORLD_STEP)) {
    // With the target at z = 0, a cursor at 160 gets here and one at 165 does not. The limit rises
    // before the task starts, since a task whose cursor is past the limit lays nothing.
    worldVisibleDistance += WORLD_STEP;
    StartTask(createPlatforms());
  }
}

void LevelCreator::setDayTheme(bool day) {
  platform::Node& node = GetNode();
  platform::Log::Info(LOG + "setDayTheme - transform.childCount = " + std::to_string(node.ChildCount()));
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    if (auto* platform = node.ChildAt(i).GetComponent<Platform>()) platform->SetDayTheme(day);
  }
}
