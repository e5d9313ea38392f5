#include <gtest/gtest.h>

#include "core/Main.h"
#include "game/GameComponents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineComponents.h"
#include "platform/settings/LogCapture.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "platform/settings/TempDirectory.h"
#include "support/KilledWriter.h"

// The game is killed with SIGKILL while game overs store ever better scores: the best score of every game over
// that was over before the kill must be in the file.
namespace {

/// A world builder whose run scored whatever the test says.
struct ScoreWorld : WorldController {
  int score = 0;
  void SaveProgress() override {}
  int GetScore() override { return score; }
  void UpdateScore(Platform*) override {}
  void RestoreLastPosition(bool) override {}
};

/// The child's whole life: game over after game over, each with a score one better than the stored best.
[[noreturn]] void GameOversUntilKilled(const std::filesystem::path& file, const testing_support::ReportWrite& report) {
  platform::SqliteSettingsStore store(file);
  platform::ComponentRegistry registry;
  platform::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  registry.Add<ScoreWorld>("ScoreWorld");
  platform::Engine engine(registry, std::filesystem::path(HOPWAY_TEST_DATA) / "core/fixtures", store, 1);
  engine.LoadScene("GameOverOnly");
  engine.Frame(1.0f / 60);
  Main& main = *Main::Instance();
  auto& world = static_cast<ScoreWorld&>(*main.GetWorldController());
  for (world.score = main.GetGameSettings()->LoadBestScore() + 1;; ++world.score) {
    main.SetState(Main::GameState::GAME_OVER);
    report(world.score);
    main.SetState(Main::GameState::IDLE);
  }
}

TEST(BestScoreKillTest, AKilledGameLosesNoBestScoreOfAGameOverThatWasOver) {
  platform::testing::TempDirectory folder;
  const auto file = folder / "settings.db";
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const auto writer = testing_support::RunWriterAndKillIt(
        [&](const testing_support::ReportWrite& report) { GameOversUntilKilled(file, report); }, 100 + 50 * round,
        300 * round);
    ASSERT_TRUE(writer.killedBySigkill);
    ASSERT_EQ(writer.reports, 100 + 50 * round) << "the game stopped on its own";

    platform::testing::LogCapture log;
    platform::SqliteSettingsStore store(file);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    const int best = GameSettings(store).LoadBestScore();
    EXPECT_GE(best, writer.lastReported);
    EXPECT_LE(best, writer.lastReported + 1) << "only the game over in flight may be there unreported";
  }
}

}  // namespace
