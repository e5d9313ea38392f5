/*
 * Does the work that world builders share. Pieces are laid end to end: each goes at the build
 * point, which then moves on by that piece's length. A landing stores the platform and position
 * from which a later continue rebuilds, and in level mode it also drives the camera's speed and
 * the score line. StartBuilder has to run before any piece is laid, because it sets the node that
 * pieces go under.
 */
#include "world/WorldBuilder.h"

#include <algorithm>
#include <string>

#include "actors/CameraController.h"
#include "actors/Hero.h"
#include "actors/Platform.h"
#include "core/Main.h"
#include "core/WorldController.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "world/Block.h"
#include "world/Level.h"

namespace {

constexpr const char* kRestorePlatformPath = "platforms/platform_clear";

Main& TheMain() { return *Main::Instance(); }

// Null when there is no camera or it is of another type, so callers test the result.
CameraController* Camera() { return dynamic_cast<CameraController*>(TheMain().GetCamera()); }

}  // namespace

template <class Base>
void WorldBuilder<Base>::Needs(platform::ComponentNeeds& needs) {
  needs.InScene<Main>("Main");
}

template <class Base>
float WorldBuilder<Base>::FavouredChance(int score, float start, int pointsPerStep) {
  const int steps = score / pointsPerStep;  // truncated toward zero: a score of −1 takes no step
  // With start 0.6 and 25 points per step, a score of 60 makes 2 steps and gives 0.4; from 75 on
  // the result stays at 0.3.
  return std::max(static_cast<float>(steps) * -0.1f + start, 0.3f);
}

template <class Base>
int WorldBuilder<Base>::ChooseBlock(platform::Random& random, float favouredChance, int countBlocks) {
  // The second draw covers the favoured blocks too, so their real share is above favouredChance:
  // with even draws, 0.6 and 65 blocks give about 0.6 + 0.4 × 10/65 ≈ 0.66.
  return random.Value() < favouredChance ? random.Range(0, kFavouredBlocks) : random.Range(0, countBlocks);
}

template <class Base>
void WorldBuilder<Base>::StartBuilder() {
  worldTransform = &this->GetNode();
  if (isClearSettings) TheMain().GetGameSettings()->Delete();
}

template <class Base>
platform::Vec3 WorldBuilder<Base>::BuildPoint() const {
  return {static_cast<float>(positionX), static_cast<float>(positionY), static_cast<float>(positionZ)};
}

template <class Base>
void WorldBuilder<Base>::Advance(int length) {
  positionZ += length;
  worldDistance += length;
}

template <class Base>
float WorldBuilder<Base>::LaidAhead() const {
  const Hero* hero = Hero::Of(&TheMain());
  // Without a hero the distance is measured from z = 0, so the whole lane counts as ahead.
  return static_cast<float>(positionZ) - (hero ? hero->Position().z : 0.0f);
}

template <class Base>
platform::Node& WorldBuilder<Base>::LayPiece(const platform::Template& piece, platform::Vec3 at) {
  platform::Node& node = this->GetScene().Instantiate(piece, *worldTransform);
  node.SetPosition(at);
  return node;
}

template <class Base>
Level* WorldBuilder<Base>::LayLevel(int number) {
  const auto piece = this->GetEngine().GetResources().LoadTemplate(kLevelPath + std::to_string(number));
  const platform::Node& laid = LayPiece(*piece, BuildPoint());
  Level* level = laid.GetComponent<Level>();
  // A template without a Level moves the build point by 0, so the next piece goes to the same
  // place.
  Advance(level ? level->Distance() : 0);
  return level;
}

template <class Base>
void WorldBuilder<Base>::LayRandomBlock(float favouredChance, int countBlocks) {
  platform::Engine& engine = this->GetEngine();
  const int number = ChooseBlock(engine.GetRandom(), favouredChance, countBlocks);
  const auto piece = engine.GetResources().LoadTemplate(kBlockPath + std::to_string(number));
  if (platform::ComponentDef* block = piece->Root().FindComponent("Block")) block->Set("IsMutated", true);
  // BuildPoint is read while the arguments are evaluated, before Advance moves it, so the block
  // starts where the previous piece ended.
  Advance(BlockLength(LayPiece(*piece, BuildPoint())));
}

template <class Base>
int WorldBuilder<Base>::BlockLength(const platform::Node& piece) {
  const Block* block = piece.GetComponent<Block>();
  return block ? block->Distance() : 0;
}

template <class Base>
bool WorldBuilder<Base>::RecordLanding(Platform* platform) {
  // Stored before the mode checks, so test mode and infinite mode have a restore point as well.
  lastPlatform = platform;
  lastPosition = platform->Position();
  if (isTest) return false;
  if (TheMain().GetGameSettings()->IsInfinite()) return true;
  // Progress starts at -1, so the first landing of a run brings it to 0 and the platform the hero
  // starts on is not counted.
  ++progress;
  SpeedUpEvery(progress, kPlatformsPerSpeedUp);
  if (IGameInterface* ui = TheMain().GetGameInterface()) ui->UpdateProgress(ProgressPercent());
  return false;
}

template <class Base>
int WorldBuilder<Base>::ProgressPercent() const {
  const int count = currentLevel ? currentLevel->CountPlatforms : 0;
  // A level of no platforms has no share to show; like every share outside 0 … 99 it shows 0.
  if (count <= 0) return 0;
  // The fraction is cut off, not rounded: 7 of 40 platforms is 17.5 and shows 17. A progress still
  // at -1 comes out negative or zero and shows 0.
  const int percent = static_cast<int>(static_cast<float>(progress) / static_cast<float>(count) * 100);
  return percent >= 0 && percent <= 99 ? percent : 0;
}

template <class Base>
void WorldBuilder<Base>::SpeedUpEvery(int count, int every) {
  // Zero is a multiple of everything, so without the first test the landing that brings a counter
  // to 0 would already speed the camera up.
  if (count < 1 || count % every != 0) return;
  if (CameraController* camera = Camera()) camera->IncreaseSpeed();
}

template <class Base>
void WorldBuilder<Base>::FinishSave() {
  if (Hero* hero = Hero::Of(&TheMain())) {
    hero->CountContinues = 1;
    hero->CountContinuesVideo = 1;
  }
  if (CameraController* camera = Camera()) camera->SetSpeed(CameraController::SPEED_DEFAULT);
  if (IGameInterface* ui = TheMain().GetGameInterface()) ui->UpdateTitle();
  TheMain().SetState(Main::GameState::IDLE);
}

template <class Base>
void WorldBuilder<Base>::RestoreLastPosition(bool isWatchedVideo) {
  // Takes back the landing that the replacement platform will count again: 12 drops to 11, and the
  // next landing makes it 12.
  if (!TheMain().GetGameSettings()->IsInfinite()) --progress;
  // The position is kept apart from the handle, so the continue still has a place when the
  // platform itself is gone.
  ContinueAt(lastPlatform.Get(), lastPosition, isWatchedVideo);
}

template <class Base>
void WorldBuilder<Base>::ContinueAt(Platform* replaced, platform::Vec3 position, bool isWatchedVideo) {
  const bool day = TheMain().GetGameSettings()->IsDay();
  if (replaced) this->GetScene().Destroy(replaced->GetNode());
  const auto piece = this->GetEngine().GetResources().LoadTemplate(kRestorePlatformPath);
  const platform::Node& replacement = LayPiece(*piece, position);
  if (auto* platform = replacement.GetComponent<Platform>()) platform->SetDayTheme(day);
  if (Hero* hero = Hero::Of(&TheMain())) hero->RestoreHero(position, isWatchedVideo);
  if (CameraController* camera = Camera()) camera->RestoreCamera();
  if (IGameInterface* ui = TheMain().GetGameInterface()) ui->HideGameOverMenu();
  TheMain().SetState(Main::GameState::IDLE);
}

template <class Base>
void WorldBuilder<Base>::EndRun() {
  // Has to come before ResetWorld, which zeroes the progress this percentage is made from.
  KeepBestProgress(ProgressPercent());
}

template <class Base>
void WorldBuilder<Base>::KeepBestProgress(int percent) {
  GameSettings& settings = *TheMain().GetGameSettings();
  // Saving the last level leaves currentNumLevel at COUNT_LEVELS + 1, a number with no level to
  // keep progress for.
  if (!isTest && !settings.IsInfinite() && currentNumLevel <= COUNT_LEVELS) {
    settings.SaveBestProgress(currentNumLevel, percent);
  }
}

template <class Base>
int WorldBuilder<Base>::GetScore() {
  // The score is -1 until the first landing.
  return std::max(score, 0);
}

template <class Base>
void WorldBuilder<Base>::ResetWorld() {
  progress = 0;
  score = 0;
}

// The member definitions live in this source file, so each Base in use needs its instantiation
// here; a builder on another Base would fail to link.
template class WorldBuilder<WorldController>;
template class WorldBuilder<platform::Component>;
