#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/PixelSize.h"

union SDL_Event;
struct SDL_Window;

namespace platform {

/// No window or OpenGL context could be made (no display, no driver, too old a driver).
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title = "Hopway";
  /// Size in screen coordinates; the drawable size in pixels may be larger on a high-density display.
  int width = 540;
  int height = 960;
  /// Take the size above as the largest wanted, and open the window at the largest size of its shape that fits the
  /// display (FittedWindowSize), so that its title bar and its bottom edge stay on screen.
  bool fitDisplay = false;
  /// The window cannot be made smaller than this, nor opened smaller (0 x 0: no bound).
  PixelSize minimumSize{0, 0};
  bool fullscreen = false;
  /// A PNG the desktop shows for the window (task bar, window switcher); none when empty.
  std::filesystem::path icon = {};
  /// Never shown: for rendering offscreen. Without a display, SDL's "offscreen" video driver is tried.
  bool hidden = false;
};

/// The game's window with its OpenGL 3.3 core context, current on the calling thread for the window's life. It can
/// be resized freely: turning it wider than tall is the landscape layout, as turning a phone is.
class Window {
 public:
  /// Opens the window; throws WindowError saying why when it cannot.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Size of the framebuffer in pixels.
  PixelSize DrawableSize() const;
  bool IsFullscreen() const;
  /// Fullscreen at the desktop's resolution, or back to the window it was. On an X server without a window
  /// manager the window is laid over the display by hand, and put back where it was after.
  void SetFullscreen(bool fullscreen);
  bool IsMinimized() const;
  /// The player closed the window.
  bool QuitRequested() const { return quitRequested_; }

  /// Takes every pending event and hands each to `forward` (the engine's input). F11 also toggles fullscreen;
  /// closing the window asks to quit; losing focus or being minimised calls onFocusLost.
  void PollEvents(const std::function<void(const SDL_Event&)>& forward);
  /// Shows what was drawn since the last call.
  void Present();

  /// Called when the window loses the focus or is minimised, so that the game can pause itself.
  std::function<void()> onFocusLost;

 private:
  /// A window's place and size, in screen coordinates.
  struct Placement {
    int x = 0, y = 0;
    PixelSize size;
  };

  void Handle(const SDL_Event& event);
  /// The whole of the display the window is on.
  Placement DisplayPlacement() const;
  void Place(const Placement& placement);

  SDL_Window* window_ = nullptr;
  Placement windowed_;  // before it went fullscreen
  bool fullscreenByHand_ = false;
  void* context_ = nullptr;  // SDL_GLContext
  bool quitRequested_ = false;
};

}  // namespace platform
