#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>

namespace platform {

/// A run's log on disk, bounded in size. Opening it keeps the previous run's file beside it as "<name>.1" (the one
/// before that is dropped) and starts a fresh one. Each line is written through at once, as "[level] line", so a
/// crash loses none of it; once the file would grow past its bound, one last line says so and later lines are left
/// out.
class LogFile {
 public:
  /// The bound of the game's log: enough for hours of play.
  static constexpr std::uintmax_t kMaxBytes = 1 << 20;

  /// Opens `path` as described; a file that cannot be made leaves the log closed (IsOpen false).
  explicit LogFile(const std::filesystem::path& path, std::uintmax_t maxBytes = kMaxBytes);

  bool IsOpen() const { return file_ != nullptr; }
  void Write(std::string_view level, std::string_view line);

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
  std::uintmax_t maxBytes_;
  std::uintmax_t written_ = 0;
  bool full_ = false;
  std::mutex mutex_;  // lines may come from a loader's thread
};

}  // namespace platform
