#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::gl {

/// A linked program as the driver hands it out: its own format and bytes, good for that driver alone.
struct ProgramBinary {
  std::uint32_t format = 0;
  std::vector<std::uint8_t> bytes;

  friend bool operator==(const ProgramBinary&, const ProgramBinary&) = default;
};

/// Linked programs kept in a folder between runs, one file a program, so that a later start skips compiling and
/// linking. Each file carries the key of the sources and the driver it was made from; a file that is missing,
/// short, damaged, larger than any program or made from other sources reads as none, and so does anything under its
/// name that is not a regular file (a folder, a FIFO, a device, a symbolic link): the program is built from its
/// sources again, and the next Store puts a file in its place.
/// Nothing here is ever an error the player sees: a cache that cannot be read or written is only slower.
class ProgramCache {
 public:
  /// An empty folder (no preference folder on this system) keeps nothing.
  explicit ProgramCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// The binary stored under `name` for `key`, if a whole one is there.
  std::optional<ProgramBinary> Load(std::string_view name, std::uint64_t key) const;
  /// Stores the binary under `name` (replacing the one there as a whole, never leaving half a file); false when the
  /// folder cannot take it.
  bool Store(std::string_view name, std::uint64_t key, const ProgramBinary& binary) const;

  /// The key of a program's sources on a driver: any change to either gives another key.
  static std::uint64_t Key(std::initializer_list<std::string_view> parts);

 private:
  std::filesystem::path File(std::string_view name) const;

  std::filesystem::path folder_;
};

}  // namespace platform::gl
