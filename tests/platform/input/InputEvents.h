#pragma once

#include <SDL.h>

#include <ostream>

#include "platform/input/Touch.h"

// SDL events built by hand, as the application's event pump would hand them over, and gtest printing for touches.

namespace platform {

inline void PrintTo(const Touch& touch, std::ostream* out) {
  static const char* const kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  *out << "{finger " << touch.fingerId << ", " << kPhases[static_cast<int>(touch.phase)] << ", (" << touch.position.x
       << ", " << touch.position.y << ")}";
}

}  // namespace platform

namespace input_events {

/// A finger event at a position in fractions of the window, from its top-left corner.
inline SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = device;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

/// A mouse button event at a window position (in a window SDL does not know, so no high-density scaling).
inline SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 mouse = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.which = mouse;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

inline SDL_Event MouseMotion(int x, int y, Uint32 buttons, Uint32 mouse = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.which = mouse;
  event.motion.state = buttons;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

inline SDL_Event Key(Uint32 type, SDL_Scancode key) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.scancode = key;
  return event;
}

inline SDL_Event PadButton(Uint32 type, SDL_JoystickID pad, SDL_GameControllerButton button) {
  SDL_Event event{};
  event.type = type;
  event.cbutton.which = pad;
  event.cbutton.button = static_cast<Uint8>(button);
  return event;
}

inline SDL_Event PadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.which = pad;
  event.caxis.axis = static_cast<Uint8>(axis);
  event.caxis.value = value;
  return event;
}

inline SDL_Event PadDevice(Uint32 type, Sint32 which) {
  SDL_Event event{};
  event.type = type;
  event.cdevice.which = which;
  return event;
}

inline SDL_Event FocusLost() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  return event;
}

}  // namespace input_events
