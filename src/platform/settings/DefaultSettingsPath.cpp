/*
 * Puts the settings file in the preference folder, passing an empty folder path through unchanged.
 */
#include "platform/settings/DefaultSettingsPath.h"

#include "platform/PreferenceFolder.h"

namespace platform {

std::filesystem::path DefaultSettingsPath() {
  const std::filesystem::path folder = PreferenceFolder();
  return folder.empty() ? folder : folder / "settings.db";
}

}  // namespace platform
