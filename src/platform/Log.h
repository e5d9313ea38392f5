#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// The engine log: one plain text line per message, at one of three levels. Info lines are the game's own record
/// of what happened ("position = ...", "Low FPS << 56"); warnings and errors are for the person at the keyboard.
/// Without a sink, warnings and errors go to standard error and info lines nowhere.
class Log {
 public:
  using Sink = std::function<void(std::string_view level, std::string_view line)>;

  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);

  /// Sends every later line to `sink` (the application's log file, or a test's capture); an empty sink restores
  /// the default.
  static void SetSink(Sink sink);

  /// Writes "[level] line" on standard error, as the default does.
  static void WriteToStandardError(std::string_view level, std::string_view line);
  /// The level of an info line, as a sink is given it.
  static constexpr std::string_view kInfo = "info";
};

}  // namespace platform
