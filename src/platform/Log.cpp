/*
 * Routes the lines of all three levels through Write, which hands them to the one process-wide
 * sink if it is set.
 */
#include "platform/Log.h"

#include <cstdio>
#include <string>

namespace platform {
namespace {

Log::Sink& CurrentSink() {
  // Built on first use, so that a line logged during static initialisation finds a sink object.
  static Log::Sink sink;
  return sink;
}

void Write(std::string_view level, std::string_view line) {
  if (const auto& sink = CurrentSink()) {
    sink(level, line);
    return;
  }
  if (level != Log::kInfo) Log::WriteToStandardError(level, line);
}

}  // namespace

void Log::Info(std::string_view line) { Write(kInfo, line); }
void Log::Warning(std::string_view line) { Write("warning", line); }
void Log::Error(std::string_view line) { Write("error", line); }
void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void Log::WriteToStandardError(std::string_view level, std::string_view line) {
  // A string_view need not end in a null, so each length goes along as the precision.
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(level.size()), level.data(), static_cast<int>(line.size()),
               line.data());
}

}  // namespace platform
