#include "platform/settings/DefaultSettingsPath.h"

#include <SDL.h>

#include <memory>

namespace platform {

std::filesystem::path DefaultSettingsPath() {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("Hopway", "Hopway"), &SDL_free);
  if (!folder) return {};
  return std::filesystem::path(folder.get()) / "settings.db";
}

}  // namespace platform
