/*
 * Writes the log under a mutex, one flushed line at a time, until the size bound closes it for
 * good.
 */
#include "platform/LogFile.h"

#include <string>

namespace platform {
namespace {

std::FILE* OpenFresh(const std::filesystem::path& path) {
  std::error_code ignored;
  if (std::filesystem::exists(path, ignored)) {
    std::filesystem::path previous = path;
    previous += ".1";
    // A failed rename is ignored; opening with "w" then empties the old file instead of keeping
    // it.
    std::filesystem::rename(path, previous, ignored);
  }
  return std::fopen(path.c_str(), "w");
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& path, std::uintmax_t maxBytes)
    : file_(OpenFresh(path), &std::fclose), maxBytes_(maxBytes) {}

void LogFile::Write(std::string_view level, std::string_view line) {
  const std::lock_guard lock(mutex_);
  if (!file_ || full_) return;
  const std::string text = "[" + std::string(level) + "] " + std::string(line) + "\n";
  static constexpr std::string_view kFull = "[warning] the log is full; later lines are left out\n";
  // Room for the 52-byte notice is kept back from every line: with a bound of 100, a first line of
  // 48 bytes still fits, while one of 49 brings the notice.
  if (written_ + text.size() + kFull.size() > maxBytes_) {
    full_ = true;
    std::fwrite(kFull.data(), 1, kFull.size(), file_.get());
  } else {
    std::fwrite(text.data(), 1, text.size(), file_.get());
    written_ += text.size();
  }
  std::fflush(file_.get());
}

}  // namespace platform
