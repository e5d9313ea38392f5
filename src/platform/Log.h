#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// The engine log: one plain text line per message, to standard error unless a sink is set.
class Log {
 public:
  using Sink = std::function<void(std::string_view level, std::string_view line)>;

  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);

  /// Sends every later line to `sink` (tests capture the log this way); an empty sink restores standard error.
  static void SetSink(Sink sink);
};

}  // namespace platform
