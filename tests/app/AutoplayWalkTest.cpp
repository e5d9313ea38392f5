#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "actors/Hero.h"
#include "app/Autoplay.h"
#include "core/GameSettings.h"
#include "core/Main.h"
#include "core/WorldController.h"
#include "game/GameComponents.h"
#include "platform/scene/Template.h"
#include "support/EngineFixture.h"
#include "world/Block.h"
#include "world/Level.h"
#include "world/World.h"

// The proof that the content can be played: the bot walks every level from its first platform to its save
// platform in the real game scene, and every block, as written and mutated, from its first platform to the next
// piece's.

namespace {

constexpr float kFrame = 1.0f / 60;
/// Generous game seconds per row: a hop takes 0.4 s, and platforms after a save take a second to drop in.
constexpr float kSecondsPerRow = 1.0f;
/// Blocks 0–78: the ones the random draw picks and the standalone world's own.
constexpr int kLibraryBlocks = 79;

class LevelWalk : public testing::TestWithParam<int> {};

TEST_P(LevelWalk, TheBotWalksTheLevelToItsSavePlatform) {
  const int level = GetParam();
  testing_support::EngineFixture fixture(HOPWAY_ASSETS);
  RegisterGameComponents(fixture.GetRegistry());
  GameSettings settings(fixture.Store());
  settings.SaveLevel(level);
  platform::Engine& engine = fixture.GetEngine();
  engine.LoadScene("Game");
  engine.CurrentScene().Root().AddComponent<app::Autoplay>();

  engine.Frame(kFrame);
  const int rows = static_cast<World&>(*Main::Instance()->GetWorldController()).CurrentLevel()->CountPlatforms;
  const auto saved = [&] { return level < World::COUNT_LEVELS ? settings.LoadLevel() > level : settings.IsInfinite(); };
  for (int frame = 0; frame < rows * kSecondsPerRow / kFrame && !saved(); ++frame) {
    engine.Frame(kFrame);
    ASSERT_NE(Main::Instance()->State(), Main::GameState::GAME_OVER)
        << "the hero dropped out at z = " << Hero::Of(Main::Instance())->Position().z;
  }
  EXPECT_TRUE(saved());
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelWalk, testing::Range(1, World::COUNT_LEVELS + 1));

/// Stands in for the world builder: a save only returns the game to IDLE.
struct WalkWorld : WorldController {
  void SaveProgress() override { Main::Instance()->SetState(Main::GameState::IDLE); }
  int GetScore() override { return 0; }
  void UpdateScore(Platform*) override {}
  void RestoreLastPosition(bool) override {}
};

struct BlockCase {
  int block;
  bool mutated;
};

void PrintTo(const BlockCase& each, std::ostream* out) {
  *out << "Block_" << each.block << (each.mutated ? ", mutated" : "");
}

class BlockWalk : public testing::TestWithParam<BlockCase> {};

TEST_P(BlockWalk, TheBotWalksTheBlockOntoTheNextPiece) {
  const auto [number, mutated] = GetParam();
  testing_support::EngineFixture fixture(HOPWAY_ASSETS, 1 + number);
  RegisterGameComponents(fixture.GetRegistry());
  fixture.GetRegistry().Add<WalkWorld>("WalkWorld");
  platform::Engine& engine = fixture.GetEngine();
  platform::Resources& resources = engine.GetResources();
  const auto sceneFile = platform::ParseTemplate(
      "BlockWalk", std::string(HOPWAY_TEST_DATA) + "/app/fixtures/BlockWalk.json", fixture.GetRegistry(),
      [&](const std::string& path) { return resources.LoadTemplate(path); });
  platform::Scene& scene = fixture.EmptyScene();
  scene.Build(*sceneFile);
  scene.Root().AddComponent<app::Autoplay>();

  // Mutated blocks are laid far out, where a platform turns with a chance of one in two. The hero comes in from
  // the last row of a piece before, one hop away.
  const float start = mutated ? 900.0f : 0.0f;
  const platform::Vec3 before{5, 0, start - World::PLATFORM_WIDTH};
  scene.Instantiate(*resources.LoadTemplate("platforms/platform_clear"), scene.Root()).SetPosition(before);
  Hero::Of(Main::Instance())->SetPosition({before.x, 2, before.z});
  scene.Root().Child("CameraRig")->SetPosition({0, 35, before.z - 21});
  const auto piece = resources.LoadTemplate("blocks/Block_" + std::to_string(number));
  if (mutated) piece->Root().FindComponent("Block")->Set("IsMutated", true);
  platform::Node& block = scene.Instantiate(*piece, scene.Root());
  block.SetPosition({0, 0, start});
  const int rows = block.GetComponent<Block>()->CountPlatforms;
  platform::Node& next = scene.Instantiate(*resources.LoadTemplate("platforms/platform_clear"), scene.Root());
  next.SetPosition({0, 0, start + static_cast<float>(rows * World::PLATFORM_WIDTH)});

  const Hero& hero = *Hero::Of(Main::Instance());
  const auto arrived = [&] { return hero.IsGrounded && std::abs(hero.Position().z - next.Position().z) < 0.5f; };
  for (int frame = 0; frame < (rows + 2) * kSecondsPerRow / kFrame && !arrived(); ++frame) {
    engine.GetInput().BeginFrame();
    fixture.Frame(scene);
    ASSERT_NE(Main::Instance()->State(), Main::GameState::GAME_OVER)
        << "the hero dropped out at z = " << hero.Position().z;
  }
  EXPECT_TRUE(arrived()) << "the hero stopped at z = " << hero.Position().z;
}

std::vector<BlockCase> EveryBlockTwice() {
  std::vector<BlockCase> cases;
  for (int block = 0; block < kLibraryBlocks; ++block) {
    cases.push_back({block, false});
    cases.push_back({block, true});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryBlock, BlockWalk, testing::ValuesIn(EveryBlockTwice()),
                         [](const testing::TestParamInfo<BlockCase>& info) {
                           return "Block_" + std::to_string(info.param.block) + (info.param.mutated ? "_mutated" : "");
                         });

}  // namespace
