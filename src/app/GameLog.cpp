/*
 * Opens the first log file it can get among numbered names, then routes the platform's log lines
 * through a sink that writes to it and, for some lines, to standard error.
 */
#include "app/GameLog.h"

#include <string>
#include <vector>

#include "platform/Log.h"

namespace app {

std::filesystem::path GameLog::FileName(int number) {
  return number == 1 ? std::string(kFileName) : "hopway-" + std::to_string(number) + ".log";
}

GameLog::GameLog(const std::optional<std::filesystem::path>& folder, bool verbose) {
  std::vector<std::string> refused;  // told once the log is up
  for (int number = 1; folder && !folder->empty() && number <= kFiles; ++number) {
    const std::filesystem::path path = *folder / FileName(number);
    file_.emplace(path);
    if (file_->IsOpen()) break;
    // Read before `reset()` destroys the object that holds the answer; a file in use is passed
    // over without a warning.
    const bool tryAnother = file_->NameTaken();
    if (!file_->InUse()) refused.push_back("\"" + path.string() + "\" " + file_->Refusal());
    file_.reset();
    if (!tryAnother) break;
  }
  platform::LogFile* file = file_ ? &*file_ : nullptr;
  platform::Log::SetSink([file, verbose](std::string_view level, std::string_view line) {
    if (file) file->Write(level, line);
    if (verbose || level != platform::Log::kInfo) platform::Log::WriteToStandardError(level, line);
  });
  for (const std::string& refusal : refused) platform::Log::Warning("The log " + refusal + "; it is left alone");
  if (folder && !file) {
    platform::Log::Warning("No log file could be made in \"" + folder->string() + "\": its lines are lost");
  }
}

// The sink holds a raw pointer into `file_`, so it must go first; members are destroyed only after
// this body.
GameLog::~GameLog() { platform::Log::SetSink({}); }

}  // namespace app
