#include "platform/settings/DamagedFile.h"

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 3> SIDE_FILE_SUFFIXES = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

bool Exists(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(file, ignored));
}

bool IsFree(const fs::path& candidate) {
  if (Exists(candidate)) return false;
  for (const auto suffix : SIDE_FILE_SUFFIXES) {
    if (Exists(WithSuffix(candidate, suffix))) return false;
  }
  return true;
}

fs::path FreeAsideName(const fs::path& file) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto unixSeconds = std::chrono::duration_cast<std::chrono::seconds>(now).count();
  // Appending to a named string, rather than `"literal" + std::to_string(...)`, avoids a false -Wrestrict in GCC 12.
  std::string stamp = ".corrupt-";
  stamp += std::to_string(unixSeconds);
  const fs::path base = WithSuffix(file, stamp);
  fs::path candidate = base;
  for (int copy = 2; !IsFree(candidate); ++copy) {
    std::string number = "-";
    number += std::to_string(copy);
    candidate = WithSuffix(base, number);
  }
  return candidate;
}

}  // namespace

fs::path SetAsideDamagedFile(const fs::path& file, std::error_code& error) {
  fs::path aside = FreeAsideName(file);
  // The side files go first: a journal left beside the fresh file would be replayed into it.
  for (const auto suffix : SIDE_FILE_SUFFIXES) {
    const fs::path side = WithSuffix(file, suffix);
    if (!Exists(side)) continue;
    fs::rename(side, WithSuffix(aside, suffix), error);
    if (error) return aside;
  }
  fs::rename(file, aside, error);
  return aside;
}

}  // namespace platform
