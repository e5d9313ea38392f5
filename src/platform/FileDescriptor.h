#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

/// An open file descriptor of the system's, closed when it goes unless handed on.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
  ~FileDescriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(other.Release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      Close();
      descriptor_ = other.Release();
    }
    return *this;
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return descriptor_; }
  bool IsOpen() const { return descriptor_ >= 0; }
  /// Gives the descriptor up to the caller, who closes it.
  int Release() { return std::exchange(descriptor_, -1); }
  /// Closes now, so that an error the close reports (a delayed write failure) is not lost; true when none.
  bool Close() { return !IsOpen() || ::close(Release()) == 0; }

 private:
  int descriptor_;
};

}  // namespace platform
