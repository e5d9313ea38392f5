/*
 * Reads a bounded regular file into memory, or explains in words why it was refused. The path is
 * opened first, and the kind and size are then asked of the open descriptor, so the checks and the
 * reading concern the same file. KindOf supplies the wording for both public functions, an empty
 * string meaning a regular file.
 */
#include "platform/OutsideFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/FileDescriptor.h"

namespace platform {
namespace {

std::string KindOf(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

std::optional<std::string> ReadOutsideFile(const std::filesystem::path& file, const OutsideFileRules& rules,
                                           std::string& error) {
  // Non-blocking, so that opening a FIFO returns at once (it is refused below) rather than waiting for a writer.
  const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (rules.refuseLinks ? O_NOFOLLOW : 0);
  // The wrapper closes the descriptor on every return below.
  const FileDescriptor opened(::open(file.c_str(), flags));
  if (opened.Get() < 0) {
    // Without refuseLinks, ELOOP means that the links could not be resolved, so the system's own
    // message is given instead.
    error = errno == ELOOP && rules.refuseLinks ? "is a symbolic link, not a file"
                                                : std::string("cannot be opened: ") + std::strerror(errno);
    return std::nullopt;
  }
  struct stat status {};
  if (::fstat(opened.Get(), &status) != 0) {
    error = std::string("cannot be read: ") + std::strerror(errno);
    return std::nullopt;
  }
  if (const std::string kind = KindOf(status.st_mode); !kind.empty()) {
    error = "is " + kind + ", not a file";
    return std::nullopt;
  }
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  // Checked before the buffer is allocated, so the reported size cannot demand more memory than
  // the bound.
  if (size > rules.maxBytes) {
    error = "is " + std::to_string(size) + " bytes, more than the " + std::to_string(rules.maxBytes) + " bytes " +
            std::string(rules.holder) + " may have";
    return std::nullopt;
  }
  // Read to the end, not to the size seen: a file that grows meanwhile is refused when it passes the bound.
  std::string content(static_cast<std::size_t>(size), '\0');
  std::size_t filled = 0;
  for (;;) {
    // The buffer may reach one byte past the bound, which tells a full file from one too long.
    // With a bound of 100 and a 100-byte file, it grows to 101 and asks for one more byte: getting
    // none ends the loop, getting one refuses the file.
    if (filled == content.size()) content.resize(std::min<std::uintmax_t>(content.size() + 4096, rules.maxBytes + 1));
    const ssize_t read = ::read(opened.Get(), content.data() + filled, content.size() - filled);
    // A signal interrupted the read before any data came; nothing is lost by asking again.
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) {
      error = std::string("cannot be read: ") + std::strerror(errno);
      return std::nullopt;
    }
    if (read == 0) break;
    filled += static_cast<std::size_t>(read);
    if (filled > rules.maxBytes) {
      error = "grew past the " + std::to_string(rules.maxBytes) + " bytes " + std::string(rules.holder) +
              " may have while it was read";
      return std::nullopt;
    }
  }
  // Cuts off the unused tail, also when the file shrank after its size was taken.
  content.resize(filled);
  return content;
}

// Asks by path without opening, so a FIFO cannot block it. Any failure of stat gives an empty
// string too, so an empty answer does not prove that the file exists.
std::string NotARegularFile(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return {};
  return KindOf(status.st_mode);
}

}  // namespace platform
