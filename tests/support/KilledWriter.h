#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace testing_support {

/// Tells the parent that the write of `value` has returned.
using ReportWrite = std::function<void(int value)>;

/// How a writer process ended: how many writes it reported before the kill, the last value it reported (also
/// those sent just before the kill landed), and whether SIGKILL is what ended it.
struct KilledWriter {
  int reports = 0;
  int lastReported = 0;
  bool killedBySigkill = false;
};

namespace killed_writer {

constexpr int REPORT_TIMEOUT_MS = 10000;

/// One report from the child; false at the end of the pipe or when the child has gone quiet.
inline bool ReadReport(int reportPipe, int& value) {
  pollfd waiting{reportPipe, POLLIN, 0};
  if (poll(&waiting, 1, REPORT_TIMEOUT_MS) != 1) return false;
  return read(reportPipe, &value, sizeof value) == sizeof value;  // reports are smaller than PIPE_BUF: never split
}

}  // namespace killed_writer

/// Runs `writeUntilKilled` in a child process, which writes without end and reports each write that returned;
/// kills it with SIGKILL `lateBy` microseconds after its `killAfterReports`th report, so that rounds with different
/// delays land the kill at different points of a write.
inline KilledWriter RunWriterAndKillIt(const std::function<void(const ReportWrite&)>& writeUntilKilled,
                                       int killAfterReports, useconds_t lateBy) {
  int reportPipe[2];
  if (pipe(reportPipe) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(reportPipe[0]);
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a test run that is cut short
    writeUntilKilled([&](int value) {
      if (write(reportPipe[1], &value, sizeof value) != sizeof value) _exit(1);
    });
    _exit(1);
  }
  close(reportPipe[1]);

  KilledWriter writer;
  int value = 0;
  while (writer.reports < killAfterReports && killed_writer::ReadReport(reportPipe[0], value)) {
    writer.lastReported = value;
    ++writer.reports;
  }
  usleep(lateBy);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  writer.killedBySigkill = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  while (killed_writer::ReadReport(reportPipe[0], value)) writer.lastReported = value;  // sent before the kill landed
  close(reportPipe[0]);
  return writer;
}

}  // namespace testing_support
