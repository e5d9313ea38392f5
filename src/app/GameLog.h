#pragma once

#include <filesystem>
#include <optional>

#include "platform/LogFile.h"

namespace app {

/// The game's log while it lives: every line goes to "hopway.log" in `folder` (the player's preference folder; the
/// previous run's log is kept as "hopway.log.1"); warnings and errors also go to standard error, and the game's
/// info lines too when `verbose`. A game started while another runs writes "hopway-2.log" (then "-3" and on), so
/// that neither loses its lines; so does a game that finds something other than a file under the name, which it
/// reports. No `folder` keeps no file at all. The default log comes back when it goes.
class GameLog {
 public:
  static constexpr const char* kFileName = "hopway.log";
  /// Logs of games running at once, at most.
  static constexpr int kFiles = 8;

  GameLog(const std::optional<std::filesystem::path>& folder, bool verbose);
  ~GameLog();
  GameLog(const GameLog&) = delete;
  GameLog& operator=(const GameLog&) = delete;

  /// The log file of the `number`th game running at once: "hopway.log", "hopway-2.log", ...
  static std::filesystem::path FileName(int number);

 private:
  std::optional<platform::LogFile> file_;
};

}  // namespace app
