#pragma once

#include <filesystem>

namespace platform {

/// The player's preference folder for the game, where its saves and its log live (created when missing), or an
/// empty path when the system has no such folder.
std::filesystem::path PreferenceFolder();

}  // namespace platform
