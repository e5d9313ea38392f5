#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/settings/LogCapture.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "platform/settings/TempDirectory.h"

// A real writer process is killed with SIGKILL in the middle of its writes: every write it was told had returned
// must be in the file, and the file must open cleanly.
namespace platform {
namespace {

constexpr const char* COUNTER = "KEY_COUNTER";
constexpr int REPORT_TIMEOUT_MS = 10000;

/// The child's whole life: count up from what the file holds, telling the parent of each write that returned.
[[noreturn]] void WriteCounterUntilKilled(const std::filesystem::path& file, int reportPipe) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a test run that is cut short
  SqliteSettingsStore store(file);
  for (int value = store.GetInt(COUNTER, 0) + 1;; ++value) {
    store.SetInt(COUNTER, value);
    if (write(reportPipe, &value, sizeof value) != sizeof value) _exit(1);
  }
}

/// One report from the child; false at the end of the pipe or when the child has gone quiet.
bool ReadReport(int reportPipe, int& value) {
  pollfd waiting{reportPipe, POLLIN, 0};
  if (poll(&waiting, 1, REPORT_TIMEOUT_MS) != 1) return false;
  return read(reportPipe, &value, sizeof value) == sizeof value;  // reports are smaller than PIPE_BUF: never split
}

struct KilledWriter {
  int reports = 0;
  int lastReported = 0;
  bool killedBySigkill = false;
};

KilledWriter RunWriterAndKillIt(const std::filesystem::path& file, int killAfterReports, useconds_t lateBy) {
  int reportPipe[2];
  if (pipe(reportPipe) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(reportPipe[0]);
    WriteCounterUntilKilled(file, reportPipe[1]);
  }
  close(reportPipe[1]);

  KilledWriter writer;
  int value = 0;
  while (writer.reports < killAfterReports && ReadReport(reportPipe[0], value)) {
    writer.lastReported = value;
    ++writer.reports;
  }
  usleep(lateBy);  // land the kill at a different point of a write each round
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  writer.killedBySigkill = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  while (ReadReport(reportPipe[0], value)) writer.lastReported = value;  // sent before the kill landed
  close(reportPipe[0]);
  return writer;
}

TEST(SqliteSettingsStoreCrashTest, KilledWriterLosesNoWriteThatReturned) {
  testing::TempDirectory folder;
  const auto file = folder / "settings.db";
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const KilledWriter writer = RunWriterAndKillIt(file, 150 + 70 * round, 250 * round);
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
