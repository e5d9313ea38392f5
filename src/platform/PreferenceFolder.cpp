/*
 * Asks SDL for the per-user folder and frees the string it allocates once the path is built.
 */
#include "platform/PreferenceFolder.h"

#include <SDL.h>

#include <memory>

namespace platform {

std::filesystem::path PreferenceFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("Hopway", "Hopway"), &SDL_free);
  return folder ? std::filesystem::path(folder.get()) : std::filesystem::path();
}

}  // namespace platform
