#include "platform/LogFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "platform/FileDescriptor.h"

namespace platform {
namespace {

constexpr int kOpenFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

bool LockNow(int descriptor) {
  int locked = 0;
  do {
    locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  return locked == 0;
}

std::string WhyNotOpened(int error) {
  if (error == ELOOP) return "is a symbolic link, not a file";
  if (error == EISDIR) return "is a folder, not a file";
  return std::string("cannot be made: ") + std::strerror(error);
}

/// Why a log could not be opened.
struct OpenRefusal {
  std::string why;
  bool inUse = false;
  bool nameTaken = false;
};

/// Opens and locks the log at `path`, turning the previous run's file over to "<path>.1"; -1 with `refusal` saying
/// why not.
int OpenFresh(const std::filesystem::path& path, OpenRefusal& refusal) {
  // Games starting at once take their turns here, so that none turns over a file another has just taken.
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  const FileDescriptor folderLock(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folderLock.Get() >= 0) ::flock(folderLock.Get(), LOCK_EX);

  FileDescriptor current(::open(path.c_str(), kOpenFlags, 0644));
  if (current.Get() < 0) {
    refusal = {WhyNotOpened(errno), false, errno == ELOOP || errno == EISDIR};
    return -1;
  }
  struct stat status {};
  if (::fstat(current.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    refusal = {S_ISFIFO(status.st_mode) ? "is a FIFO, not a file" : "is not a regular file", false, true};
    return -1;
  }
  if (!LockNow(current.Get())) {
    refusal = {"is the log of another running game", true, true};
    return -1;
  }
  if (status.st_size > 0) {
    std::filesystem::path previous = path;
    previous += ".1";
    if (::rename(path.c_str(), previous.c_str()) == 0) {
      FileDescriptor fresh(::open(path.c_str(), kOpenFlags | O_EXCL, 0644));
      if (fresh.Get() >= 0 && LockNow(fresh.Get())) return fresh.Release();
    }
  }
  // Nothing to keep, or nowhere to keep it: the file starts again where it is.
  if (::ftruncate(current.Get(), 0) != 0) {
    refusal.why = std::string("cannot be emptied: ") + std::strerror(errno);
    return -1;
  }
  return current.Release();
}

std::FILE* OpenLog(const std::filesystem::path& path, OpenRefusal& refusal) {
  const int descriptor = OpenFresh(path, refusal);
  if (descriptor < 0) return nullptr;
  // Writes block as for any file; only the opening must not wait.
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = ::fdopen(descriptor, "w");
  if (!file) ::close(descriptor);
  return file;
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& path, std::uintmax_t maxBytes)
    : file_(nullptr, &std::fclose), maxBytes_(maxBytes) {
  OpenRefusal refusal;
  file_.reset(OpenLog(path, refusal));
  refusal_ = std::move(refusal.why);
  inUse_ = refusal.inUse;
  nameTaken_ = refusal.nameTaken;
}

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
