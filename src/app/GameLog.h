#pragma once

#include <filesystem>
#include <optional>

#include "platform/LogFile.h"

namespace app {

/// The game's log while it lives: every line goes to "hopway.log" in `folder` (the player's preference folder; the
/// previous run's log is kept as "hopway.log.1"); warnings and errors also go to standard error, and the game's
/// info lines too when `verbose`. The default log comes back when it goes.
class GameLog {
 public:
  static constexpr const char* kFileName = "hopway.log";

  GameLog(const std::filesystem::path& folder, bool verbose);
  ~GameLog();
  GameLog(const GameLog&) = delete;
  GameLog& operator=(const GameLog&) = delete;

 private:
  std::optional<platform::LogFile> file_;
};

}  // namespace app
