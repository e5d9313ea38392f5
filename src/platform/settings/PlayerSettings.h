#pragma once

#include <filesystem>
#include <memory>

#include "platform/settings/SettingsStore.h"

namespace platform {

/// The saves where this build keeps them: the player's own when `named` is empty, else the save it names. On the
/// desktop: an SQLite database (SqliteSettingsStore), "settings.db" in the player's preference folder or the file
/// named. In the browser: the page's local storage (TextSettingsStore), under the game's prefix or one of the name's
/// own, so that a named save never touches the player's; where the browser keeps no storage for the page, values in
/// memory for this session, which is reported once.
std::unique_ptr<SettingsStore> OpenPlayerSettings(const std::filesystem::path& named);

}  // namespace platform
