/*
 * Tells whether a fullscreen request will be acted on: SDL names the window's driver, and under
 * X11 the root window is searched for a window manager's mark.
 */
#include "platform/window/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform {
namespace {

#ifdef SDL_VIDEO_DRIVER_X11
bool HasX11WindowManager(Display* display) {
  // True looks the atom up without creating it: a name nobody interned cannot be set on the root
  // window.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* value = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &left, &value);
  const bool named = status == Success && type == XA_WINDOW && count == 1;
  // A property of the wrong type or length can still return memory.
  if (value) XFree(value);
  return named;
}
#endif

}  // namespace

bool CarriesOutFullscreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return true;
#ifdef SDL_VIDEO_DRIVER_X11
  if (info.subsystem == SDL_SYSWM_X11) return HasX11WindowManager(info.info.x11.display);
#endif
  return true;
}

}  // namespace platform
