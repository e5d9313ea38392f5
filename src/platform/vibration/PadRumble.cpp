#include "platform/vibration/PadRumble.h"

#include <SDL.h>

namespace platform {

int RumbleOpenPads(int milliseconds) {
  if (milliseconds <= 0 || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return 0;
  constexpr Uint16 kFullStrength = 0xFFFF;
  int rumbled = 0;
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    if (!SDL_IsGameController(device)) continue;
    // The input opens each pad as it is connected; a pad nobody opened is not ours to rumble.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    if (pad && SDL_GameControllerRumble(pad, kFullStrength, kFullStrength, static_cast<Uint32>(milliseconds)) == 0) {
      ++rumbled;
    }
  }
  return rumbled;
}

}  // namespace platform
