#include <gtest/gtest.h>

#include "platform/settings/LogCapture.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "platform/settings/TempDirectory.h"
#include "support/KilledWriter.h"

// A real writer process is killed with SIGKILL in the middle of its writes: every write it was told had returned
// must be in the file, and the file must open cleanly.
namespace platform {
namespace {

constexpr const char* COUNTER = "KEY_COUNTER";

TEST(SqliteSettingsStoreCrashTest, KilledWriterLosesNoWriteThatReturned) {
  testing::TempDirectory folder;
  const auto file = folder / "settings.db";
  // The child's whole life: count up from what the file holds, reporting each write that returned.
  const auto countUp = [&](const testing_support::ReportWrite& report) {
    SqliteSettingsStore store(file);
    for (int value = store.GetInt(COUNTER, 0) + 1;; ++value) {
      store.SetInt(COUNTER, value);
      report(value);
    }
  };
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const auto writer = testing_support::RunWriterAndKillIt(countUp, 150 + 70 * round, 250 * round);
    ASSERT_TRUE(writer.killedBySigkill);
    ASSERT_EQ(writer.reports, 150 + 70 * round) << "the writer stopped on its own";

    testing::LogCapture log;
    SqliteSettingsStore store(file);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_TRUE(store.IsPersistent());
    const int stored = store.GetInt(COUNTER, 0);
    EXPECT_GE(stored, writer.lastReported);
    EXPECT_LE(stored, writer.lastReported + 1) << "only the write in flight may be there unreported";
  }
}

}  // namespace
}  // namespace platform
