#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace platform {

/// A run's log on disk, bounded in size. Opening it keeps the previous run's file beside it as "<name>.1" (the one
/// before that is dropped) and starts a fresh one. Each line is written through at once, as "[level] line", so a
/// crash loses none of it; once the file would grow past its bound, one last line says so and later lines are left
/// out.
///
/// A log belongs to one running program at a time: the file is held with an advisory lock (which the system drops
/// however the program ends), and a file another program holds as its log is left alone, neither turned over nor
/// written. Only a regular file is taken: a folder, a FIFO, a device or a symbolic link there is refused.
class LogFile {
 public:
  /// The bound of the game's log: enough for hours of play.
  static constexpr std::uintmax_t kMaxBytes = 1 << 20;

  /// Opens `path` as described; a file that cannot be made or taken leaves the log closed (IsOpen false).
  explicit LogFile(const std::filesystem::path& path, std::uintmax_t maxBytes = kMaxBytes);

  bool IsOpen() const { return file_ != nullptr; }
  /// Why a closed log could not be opened: "is the log of another running game", "is a FIFO, not a file", ...
  const std::string& Refusal() const { return refusal_; }
  /// Another running program holds the file as its log.
  bool InUse() const { return inUse_; }
  /// The name is taken, by another program's log or by something that is not a file: another name may do.
  bool NameTaken() const { return nameTaken_; }
  void Write(std::string_view level, std::string_view line);

 private:
  bool inUse_ = false;
  bool nameTaken_ = false;
  std::string refusal_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
  std::uintmax_t maxBytes_;
  std::uintmax_t written_ = 0;
  bool full_ = false;
  std::mutex mutex_;  // lines may come from a loader's thread
};

}  // namespace platform
