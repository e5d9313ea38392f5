#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Engine.h"
#include "platform/window/Window.h"

namespace app {

/// Exit code of a run that needs graphics when no window or OpenGL context can be made.
constexpr int kExitNoGraphics = 3;

/// Takes the draw hook off the engine when the scope that owns the renderer it calls ends.
struct DrawHookGuard {
  platform::Engine& engine;
  ~DrawHookGuard() { engine.SetDraw(nullptr); }
};

/// What the game may hook into the window.
struct WindowHooks {
  /// The window lost the focus or was minimised: the place for the game to pause itself. Called after the frame
  /// that took in the event.
  std::function<void(platform::Engine&)> onFocusLost;
};

/// Opens the game window (`window.width` × `window.height`, or fullscreen) with sound, and runs frames of real time
/// paced to the engine's target frame rate until the player closes it or `frames` frames have run. The screen size
/// follows the window's drawable size. A run given `frames` ends by printing the headless run's summary line (of the
/// frames it ran), so that scripts can drive the window and read where the game stood. Returns the exit code; throws
/// LoadError when a scene cannot be loaded.
int RunWindow(platform::Engine& engine, const platform::WindowOptions& window, std::optional<std::uint64_t> frames,
              const WindowHooks& hooks);

}  // namespace app
