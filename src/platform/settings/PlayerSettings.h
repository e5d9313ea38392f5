#pragma once

#include <filesystem>
#include <memory>

#include "platform/settings/SettingsStore.h"

namespace platform {

/// The player's saves where this build keeps them. On the desktop: the SQLite database at `file`
/// (SqliteSettingsStore). In the browser: the page's local storage (TextSettingsStore; `file` is not used), or, where
/// the browser keeps none for the page, values in memory for this session, which is reported once.
std::unique_ptr<SettingsStore> OpenPlayerSettings(const std::filesystem::path& file);

}  // namespace platform
