#pragma once

struct SDL_Window;

namespace platform {

/// A window manager carries out the window's requests for fullscreen. Under X11 only one does, and one is there when
/// it names itself on the root window as window managers do (_NET_SUPPORTING_WM_CHECK); every other video driver
/// makes windows fullscreen itself.
bool CarriesOutFullscreen(SDL_Window* window);

}  // namespace platform
