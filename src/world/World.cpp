#include "world/World.h"

#include <algorithm>

#include "actors/CameraController.h"
#include "actors/Hero.h"
#include "actors/Platform.h"
#include "core/Main.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "world/Block.h"
#include "world/Level.h"

namespace {

constexpr const char* LEVEL_PATH = "levels/Level_";
constexpr const char* BLOCK_PATH = "blocks/Block_";
constexpr const char* RESTORE_PLATFORM_PATH = "platforms/platform_clear";
constexpr int FAVOURED_BLOCKS = 10;

Main& TheMain() { return *Main::Instance(); }

IGameInterface* Interface() { return TheMain().GetGameInterface(); }

}  // namespace

void World::Describe(platform::Fields<World>& fields) {
  fields.Field("currentNumLevel", &World::currentNumLevel)
      .Field("isClearSettings", &World::isClearSettings)
      .Field("isTest", &World::isTest);
}

void World::OnStart() {
  worldTransform = &GetNode();
  GameSettings& settings = *TheMain().GetGameSettings();
  if (isClearSettings) settings.Delete();
  if (isTest) return;
  if (settings.IsInfinite()) {
    currentNumLevel = COUNT_LEVELS;
    StartTask(CreateBlocks(COUNT_START_BLOCKS));
  } else {
    currentNumLevel = settings.LoadPlayableLevel();
    CreateLevel(currentNumLevel);
  }
}

platform::Node& World::LayPiece(const platform::Template& piece) {
  platform::Node& node = GetScene().Instantiate(piece, *worldTransform);
  node.SetPosition({static_cast<float>(positionX), static_cast<float>(positionY), static_cast<float>(positionZ)});
  return node;
}

void World::CreateLevel(int loadLevel) {
  const auto piece = GetEngine().GetResources().LoadTemplate(LEVEL_PATH + std::to_string(loadLevel));
  Level* level = LayPiece(*piece).GetComponent<Level>();
  currentLevel = level;
  const int length = level ? level->Distance() : 0;
  positionZ += length;
  worldDistance += length;
}

int World::ChooseBlock() {
  platform::Random& random = GetEngine().GetRandom();
  const int quarter = std::max(score, 0) / 25;
  const float threshold = std::max(static_cast<float>(quarter) * -0.1f + 0.6f, 0.3f);
  return random.Value() < threshold ? random.Range(0, FAVOURED_BLOCKS) : random.Range(0, COUNT_BLOCKS);
}

platform::Task World::CreateBlocks(int countBlocks) {
  for (int i = 0; i < countBlocks; ++i) {
    const auto piece = GetEngine().GetResources().LoadTemplate(BLOCK_PATH + std::to_string(ChooseBlock()));
    // Set on the template, so every block laid from it from now on mutates its platforms.
    if (platform::ComponentDef* block = piece->Root().FindComponent("Block")) block->Set("IsMutated", true);
    const Block* laid = LayPiece(*piece).GetComponent<Block>();
    const int length = laid ? laid->Distance() : 0;
    positionZ += length;
    worldDistance += length;
    co_await platform::NextFrame{};
  }
}

float World::LaidAhead() const {
  const Hero* hero = TheMain().GetHero();
  return static_cast<float>(positionZ) - (hero ? hero->Position().z : 0.0f);
}

CameraController* World::Camera() const { return dynamic_cast<CameraController*>(TheMain().GetCamera()); }

void World::RaiseSpeed() {
  if (CameraController* camera = Camera()) camera->SetSpeed(camera->Speed + CameraController::SPEED_DELTA);
}

void World::UpdateScore(Platform* platform) {
  lastPlatform = platform;
  lastPosition = platform->Position();
  if (isTest) return;
  IGameInterface* ui = Interface();
  if (!TheMain().GetGameSettings()->IsInfinite()) {
    ++progress;
    if (progress >= 1 && progress % PLATFORMS_PER_SPEED_UP == 0) RaiseSpeed();
    if (ui) ui->UpdateProgress(ProgressPercent());
    return;
  }
  ++score;
  if (score % 2 == 0 && LaidAhead() < LANE_AHEAD_MAX) StartTask(CreateBlocks(1));
  if (ui) ui->UpdateScore(score);
  if (score >= 1 && score % PLATFORMS_PER_SPEED_UP == 0) RaiseSpeed();
}

int World::ProgressPercent() const {
  const int count = currentLevel ? currentLevel->CountPlatforms : 0;
  // A level of no platforms has no share to show; like every share outside 0 … 99 it shows 0.
  if (count <= 0) return 0;
  const int percent = static_cast<int>(static_cast<float>(progress) / static_cast<float>(count) * 100);
  return percent >= 0 && percent <= 99 ? percent : 0;
}

void World::SaveProgress() {
  TheMain().GetGameSettings()->SaveLevel();
  ++currentNumLevel;
  IGameInterface* ui = Interface();
  if (currentNumLevel <= COUNT_LEVELS) {
    CreateLevel(currentNumLevel);
    progress = 0;
  } else {
    if (ui) ui->ShowMessage();
    StartTask(CreateBlocks(COUNT_START_BLOCKS));
  }
  if (Hero* hero = TheMain().GetHero()) {
    hero->CountContinues = 1;
    hero->CountContinuesVideo = 1;
  }
  if (CameraController* camera = Camera()) camera->SetSpeed(CameraController::SPEED_DEFAULT);
  if (ui) ui->UpdateTitle();
  TheMain().SetState(Main::GameState::IDLE);
}

void World::RestoreLastPosition(bool isWatchedVideo) {
  const bool day = TheMain().GetGameSettings()->IsDay();
  if (!TheMain().GetGameSettings()->IsInfinite()) --progress;
  if (lastPlatform) GetScene().Destroy(lastPlatform->GetNode());
  const auto piece = GetEngine().GetResources().LoadTemplate(RESTORE_PLATFORM_PATH);
  platform::Node& replacement = GetScene().Instantiate(*piece, *worldTransform);
  replacement.SetPosition(lastPosition);
  if (auto* platform = replacement.GetComponent<Platform>()) platform->SetDayTheme(day);
  if (Hero* hero = TheMain().GetHero()) hero->RestoreHero(lastPosition, isWatchedVideo);
  if (CameraController* camera = Camera()) camera->RestoreCamera();
  if (IGameInterface* ui = Interface()) ui->HideGameOverMenu();
  TheMain().SetState(Main::GameState::IDLE);
}

int World::GetScore() { return std::max(score, 0); }

bool World::IsNewRecord() { return score > TheMain().GetGameSettings()->LoadBestScore(); }

void World::ResetWorld() {
  progress = 0;
  score = 0;
}
