#include "app/DataFolder.h"

// The build sets this from the install layout; an installed game keeps the two folders' places relative to each
// other, wherever its prefix is.
#ifndef HOPWAY_INSTALLED_DATA
#define HOPWAY_INSTALLED_DATA "../share/hopway"
#endif

namespace app {

std::vector<std::filesystem::path> DataFolderCandidates(const std::filesystem::path& executableFolder) {
  return {(executableFolder / HOPWAY_INSTALLED_DATA).lexically_normal(),
          (executableFolder / "Assets").lexically_normal()};
}

std::optional<std::filesystem::path> FindDataFolder(const std::filesystem::path& named,
                                                    const std::filesystem::path& executableFolder) {
  if (!named.empty()) return named;
  for (const std::filesystem::path& candidate : DataFolderCandidates(executableFolder)) {
    std::error_code error;
    if (std::filesystem::is_directory(candidate / "Resources", error)) return candidate;
  }
  return std::nullopt;
}

}  // namespace app
