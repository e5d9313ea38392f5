#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace app {

/// Where the game looks for its data when the command line names no folder, in this order: the share folder of
/// an installed game, found from the executable's own folder ("../share/hopway"), so that a prefix can be moved as
/// a whole; then the build tree's "Assets" beside the executable.
std::vector<std::filesystem::path> DataFolderCandidates(const std::filesystem::path& executableFolder);

/// The folder the command line names, when it names one; otherwise the first candidate that holds "Resources".
/// Nothing when none does.
std::optional<std::filesystem::path> FindDataFolder(const std::filesystem::path& named,
                                                    const std::filesystem::path& executableFolder);

}  // namespace app
