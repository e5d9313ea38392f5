#pragma once

#include <filesystem>

namespace platform {

/// "settings.db" in the player's preference folder for the game (the folder is created when missing), or an empty
/// path when the system has no such folder.
std::filesystem::path DefaultSettingsPath();

}  // namespace platform
