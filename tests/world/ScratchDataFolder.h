#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/settings/TempDirectory.h"

namespace world_test {

/// A scratch data folder whose "Resources" are those of another data folder (the game's unless a test gives its
/// own). It is called "Assets", as in the source tree, so that the level data files ("Assets/JSON/blocks.json") lie
/// in its "JSON" folder.
struct ScratchDataFolder {
  explicit ScratchDataFolder(const std::filesystem::path& resources = std::filesystem::path(HOPWAY_ASSETS) /
                                                                      "Resources") {
    std::filesystem::create_directories(Data());
    std::filesystem::create_directory_symlink(resources, Data() / "Resources");
  }
  std::filesystem::path Data() const { return root / "Assets"; }
  /// A file by its path relative to the data folder's parent, such as "Assets/JSON/blocks.json".
  std::filesystem::path File(std::string_view relative) const { return root / std::string(relative); }

  platform::testing::TempDirectory root;
};

}  // namespace world_test
