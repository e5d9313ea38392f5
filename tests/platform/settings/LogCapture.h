#pragma once

#include <string>
#include <vector>

#include "platform/Log.h"

namespace platform::testing {

/// Collects the log lines written while it lives, instead of printing them.
class LogCapture {
 public:
  struct Line {
    std::string level;
    std::string text;
  };

  LogCapture() {
    Log::SetSink([this](std::string_view level, std::string_view text) {
      lines.push_back({std::string(level), std::string(text)});
    });
  }
  ~LogCapture() { Log::SetSink({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines; }

 private:
  std::vector<Line> lines;
};

}  // namespace platform::testing
