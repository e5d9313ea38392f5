/*
 * Keeps a log sink installed for as long as the object lives; the sink holds a plain pointer into
 * file_, so the destructor takes it out before file_ goes.
 */
#include "app/GameLog.h"

#include "platform/Log.h"

namespace app {

GameLog::GameLog(const std::filesystem::path& folder, bool verbose) {
  if (!folder.empty()) file_.emplace(folder / kFileName);
  platform::LogFile* file = file_ && file_->IsOpen() ? &*file_ : nullptr;
  platform::Log::SetSink([file, verbose](std::string_view level, std::string_view line) {
    if (file) file->Write(level, line);
    if (verbose || level != platform::Log::kInfo) platform::Log::WriteToStandardError(level, line);
  });
  // Comes after SetSink so that the warning passes through the new sink and shows on standard
  // error even without verbose.
  if (!file) platform::Log::Warning("No log file could be made in \"" + folder.string() + "\": its lines are lost");
}

GameLog::~GameLog() { platform::Log::SetSink({}); }

}  // namespace app
