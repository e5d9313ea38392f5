#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// How a file from outside the program (the data folder, the preference folder, the system's fonts) may be opened.
struct OutsideFileRules {
  /// The most bytes the file may hold; a larger one is refused before a byte of it is read.
  std::uintmax_t maxBytes = 0;
  /// What the file is, for the refusal of one too large: "is 9000000 bytes, more than the 4194304 bytes a template
  /// may have".
  std::string_view holder = "a file";
  /// A symbolic link is refused rather than followed (for the game's own files, which are never links).
  bool refuseLinks = false;
};

/// The whole content of `file`, or nothing with `error` saying what is wrong, without the file's name ("is a FIFO,
/// not a file"). Only a regular file is read: a folder, FIFO, device or socket is refused by what it is, and never
/// waited on. What is checked is the file that was opened, not what the path named a moment before, so nothing can
/// be swapped in between.
std::optional<std::string> ReadOutsideFile(const std::filesystem::path& file, const OutsideFileRules& rules,
                                           std::string& error);

/// What `file` is when it is there and not a regular file, as a refusal says it ("a folder", "a FIFO", "a device",
/// "a socket"), its links followed; empty for a regular file and for nothing there. For files a library opens by
/// itself.
std::string NotARegularFile(const std::filesystem::path& file);

}  // namespace platform
