#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/CameraController.h"
#include "actors/Hero.h"
#include "actors/Platform.h"
#include "core/GameSettings.h"
#include "core/IGameInterface.h"
#include "core/Main.h"
#include "game/GameComponents.h"
#include "platform/Random.h"
#include "platform/scene/Template.h"
#include "support/EngineFixture.h"
#include "world/Level.h"
#include "world/World.h"

namespace world_test {

/// Records what the world builder shows on the interface.
struct RecordingInterface : platform::Component, IGameInterface {
  std::vector<int> progress;
  std::vector<int> scores;
  int messages = 0;
  int titles = 0;
  int hiddenGameOver = 0;
  void ShowUI(bool) override {}
  void ShowGameOverMenu() override {}
  void ShowTransitionEnd() override {}
  void ShowTransitionStart() override {}
  void UpdateScore(int score) override { scores.push_back(score); }
  void UpdateProgress(int value) override { progress.push_back(value); }
  void UpdateTitle() override { ++titles; }
  void ShowMessage() override { ++messages; }
  void HideGameOverMenu() override { ++hiddenGameOver; }
};

/// A seed whose first draw lies in [low, high) and whose next draws `thenDraws` accepts (when given).
inline std::uint32_t SeedDrawingBetween(float low, float high,
                                        const std::function<bool(platform::Random&)>& thenDraws = {}) {
  for (std::uint32_t seed = 1;; ++seed) {
    platform::Random probe(seed);
    const float draw = probe.Value();
    if (draw >= low && draw < high && (!thenDraws || thenDraws(probe))) return seed;
  }
}

/// The game's real level and block templates under a small scene: the main controller with a world builder, a
/// hero without a body (so that it lands on nothing unless told) and the camera rig. Landings are reported by
/// hand, as the platforms would report them.
class WorldStage {
 public:
  /// `builder` names the world builder's component type: World, or another builder put in its place.
  explicit WorldStage(std::string builder = "World") : fixture(HOPWAY_ASSETS), builder(std::move(builder)) {
    RegisterGameComponents(fixture.GetRegistry());
    fixture.GetRegistry().Add<RecordingInterface>("RecordingInterface");
  }

  platform::Engine& Engine() { return fixture.GetEngine(); }
  GameSettings Settings() { return GameSettings(fixture.Store()); }

  /// Builds the scene with the builder's fields given ("isTest", "isClearSettings", …) and runs its first frame.
  void Start(const std::vector<std::pair<std::string, bool>>& worldFields = {}) {
    Build(worldFields);
    Frames(1);
  }

  /// Builds the scene, whose builder lays nothing before the first frame.
  void Build(const std::vector<std::pair<std::string, bool>>& worldFields = {}) {
    platform::Resources& resources = Engine().GetResources();
    auto scene = platform::ParseTemplate("WorldTest", std::string(HOPWAY_TEST_DATA) + "/world/fixtures/WorldTest.json",
                                         fixture.GetRegistry(),
                                         [&](const std::string& path) { return resources.LoadTemplate(path); });
    platform::ComponentDef& world = *scene->Root().children[0].FindComponent("World");
    world.type = fixture.GetRegistry().Find(builder);
    for (const auto& [field, value] : worldFields) world.Set(field, value);
    sceneTemplate = scene;
    fixture.EmptyScene().Build(*scene);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) fixture.Frame(GetScene());
  }

  platform::Scene& GetScene() { return Main::Instance()->GetNode().GetScene(); }
  World& GetWorld() { return Builder<World>(); }
  /// The world builder, of the type the stage was made with.
  template <class T>
  T& Builder() {
    return *GetScene().FindComponent<T>();
  }
  Hero& GetHero() { return *Hero::Of(Main::Instance()); }
  CameraController& Camera() { return static_cast<CameraController&>(*Main::Instance()->GetCamera()); }
  RecordingInterface& Interface() { return *GetScene().FindComponent<RecordingInterface>(); }

  /// The pieces the world has laid, in order: the children of its node.
  std::vector<platform::Node*> Pieces() {
    std::vector<platform::Node*> pieces;
    platform::Node& node = Main::Instance()->GetNode();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
      if (!node.ChildAt(i).IsDestroyed()) pieces.push_back(&node.ChildAt(i));
    }
    return pieces;
  }

  /// The active platforms laid so far, in tree order.
  std::vector<Platform*> Platforms() {
    std::vector<Platform*> platforms;
    Main::Instance()->GetNode().GetComponentsInChildren(platforms);
    return platforms;
  }

  /// A block choice at a known score: the draw lies in [low, high) and picks among the first ten (`favoured`) or
  /// among all the blocks.
  struct BlockDraw {
    int score;
    float low, high;
    bool favoured;
  };
  /// For each draw in turn: lands up to its score (through `land`, when the builder is not the main controller's),
  /// seeds the random source with a draw in its range, lets `lay` lay one block at once, expects the block that draw
  /// picks among `countBlocks`, and lets the lane settle.
  void ExpectBlockDraws(const std::vector<BlockDraw>& draws, int countBlocks, const std::function<void()>& lay,
                        const std::function<void(int)>& land = {}) {
    int score = -1;
    for (const BlockDraw& draw : draws) {
      SCOPED_TRACE(testing::Message() << "score " << draw.score << ", draw " << draw.low);
      land ? land(draw.score - score) : Land(draw.score - score);
      score = draw.score;
      const std::uint32_t seed = SeedDrawingBetween(draw.low, draw.high);
      platform::Random probe(seed);
      probe.Value();
      const int expected = probe.Range(0, draw.favoured ? 10 : countBlocks);
      Engine().GetRandom().Seed(seed);
      lay();
      EXPECT_EQ(Pieces().back()->Name(), "Block_" + std::to_string(expected));
      Engine().GetResources().WaitForLoads();
      Frames(12);
    }
  }

  /// Reports `count` landings on the first platform laid.
  void Land(int count = 1) {
    for (int i = 0; i < count; ++i) Main::Instance()->GetWorldController()->UpdateScore(Platforms().front());
  }

 private:
  testing_support::EngineFixture fixture;
  std::string builder;
  std::shared_ptr<platform::Template> sceneTemplate;
};

/// A seed with which the next random block, chosen at `favouredChance` among `countBlocks`, is one that `wanted`
/// accepts; and that block's number.
template <class Wanted>
std::pair<std::uint32_t, int> SeedChoosingBlock(float favouredChance, int countBlocks, Wanted wanted) {
  for (std::uint32_t seed = 1;; ++seed) {
    platform::Random probe(seed);
    const int number = World::ChooseBlock(probe, favouredChance, countBlocks);
    if (wanted(number)) return {seed, number};
  }
}

}  // namespace world_test
