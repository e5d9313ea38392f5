/*
 * Lets the bot play the endless part for half an hour of scene time and counts the scene's nodes
 * after every frame. The highest count of the first five minutes is kept apart from the highest
 * count afterwards, so nodes that pile up slowly show as growth between the two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "app/Autoplay.h"
#include "core/GameSettings.h"
#include "core/Main.h"
#include "game/GameComponents.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60;

std::size_t CountNodes(platform::Node& root) {
  std::size_t count = 0;
  root.Visit([&](platform::Node&) { ++count; });
  return count;
}

// Blocks are laid as the hero goes and removed once passed: however long the endless part runs, the scene holds
// about the same number of nodes.
TEST(EndlessRunTest, HalfAnHourOfTheEndlessLaneKeepsTheSceneBounded) {
  testing_support::EngineFixture fixture(HOPWAY_ASSETS);
  RegisterGameComponents(fixture.GetRegistry());
  GameSettings settings(fixture.Store());
  // Progress is stored before the scene loads, so that the run starts from it.
  settings.SaveLevel(20);
  settings.SaveLevel();
  platform::Engine& engine = fixture.GetEngine();
  engine.LoadScene("Game");
  engine.CurrentScene().Root().AddComponent<app::Autoplay>();

  std::size_t mostAfterFiveMinutes = 0;
  std::size_t mostLater = 0;
  // Scene time, not real time: 30 minutes are about 108,000 frames.
  while (engine.CurrentScene().Time() < 30 * 60) {
    engine.Frame(kFrame);
    ASSERT_NE(Main::Instance()->State(), Main::GameState::GAME_OVER) << "at " << engine.CurrentScene().Time() << " s";
    const std::size_t nodes = CountNodes(engine.CurrentScene().Root());
    std::size_t& most = engine.CurrentScene().Time() < 5 * 60 ? mostAfterFiveMinutes : mostLater;
    most = std::max(most, nodes);
  }
  const int score = Main::Instance()->GetWorldController()->GetScore();
  std::printf("endless run: score %d, at most %zu nodes in the first five minutes, %zu after, %zu at the end\n", score,
              mostAfterFiveMinutes, mostLater, CountNodes(engine.CurrentScene().Root()));
  EXPECT_GT(score, 3000);
  // Later peaks may be up to half as high again: after a peak of 400 the limit is 600.
  EXPECT_LT(mostLater, mostAfterFiveMinutes * 3 / 2);
}

}  // namespace
