#include "platform/settings/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <utility>

namespace platform {

std::filesystem::path SaveLock::LockFile(const std::filesystem::path& save) {
  std::filesystem::path file = save;
  file += ".lock";
  return file;
}

SaveLock::Outcome SaveLock::Take(const std::filesystem::path& save) {
  lockFile_ = FileDescriptor();
  std::error_code ignored;
  std::filesystem::create_directories(save.parent_path(), ignored);
  // Never a link or a FIFO followed or waited on: anything but a file there is no lock the game made.
  FileDescriptor opened(
      ::open(LockFile(save).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644));
  if (!opened.IsOpen()) return Outcome::kUnlocked;
  int locked = 0;
  do {
    locked = ::flock(opened.Get(), LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) {
    lockFile_ = std::move(opened);
    return Outcome::kTaken;
  }
  return errno == EWOULDBLOCK ? Outcome::kHeld : Outcome::kUnlocked;
}

}  // namespace platform
