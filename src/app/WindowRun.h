#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/FrameTimes.h"
#include "platform/engine/Engine.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/ProgramCache.h"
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
  /// The window lost the focus or was minimised (in the browser: the tab was hidden): the place for the game to
  /// pause itself. Called after the frame that took in the event.
  std::function<void(platform::Engine&)> onFocusLost;
  /// Sound starts with the player's first touch, click or key rather than with the window, as browsers allow a
  /// page to make sound only once the player has touched it.
  bool soundOnFirstTouch = false;
  /// The summary line whenever the game's state changes, as well as at the end: a page's console follows the run
  /// with it, as no end of a process ends a run there.
  bool summaryAtEachState = false;
  /// At the end of a loop given `frames`, a line of how long its frames worked and how far apart they were shown.
  bool frameTimes = false;
};

/// The game in its window (`window.width` × `window.height`, or fullscreen) with sound: each Frame() takes the
/// window's events, follows its drawable size with the screen size, and runs and shows one frame of real time.
class WindowLoop {
 public:
  /// Opens the window; throws platform::WindowError or std::runtime_error (the shaders) saying why it cannot.
  WindowLoop(platform::Engine& engine, const platform::WindowOptions& window, std::optional<std::uint64_t> frames,
             WindowHooks hooks);

  /// Runs one frame. False, and nothing run, once the player has closed the window or `frames` frames have run; a
  /// loop given `frames` then prints the headless run's summary line (of the frames it ran), so that scripts can
  /// drive the window and read where the game stood.
  bool Frame();

 private:
  void TakeEvent(const SDL_Event& event);
  void FollowSize();
  void StartSound();
  void PrintSummary();
  /// Records the frame that started at `started` as just handed to the display.
  void NoteShown(std::uint64_t started);

  platform::Engine& engine_;
  std::optional<std::uint64_t> frames_;
  WindowHooks hooks_;
  platform::Window window_;
  platform::gl::ProgramCache programs_;
  platform::gl::GlRenderer renderer_;
  DrawHookGuard guard_{engine_};
  std::uint64_t frame_ = 0;
  std::uint64_t last_ = 0;       // performance counter at the last frame
  std::uint64_t lastShown_ = 0;  // performance counter when the last frame was handed to the display, 0 before
  FrameTimes frameTimes_;
  double gameTime_ = 0;
  bool soundStarted_ = false;
  bool focusLost_ = false;
  std::string lastState_;  // of the last summary line of a loop that prints one at each state
};

/// Runs the game in its window, frames of real time paced to the engine's target frame rate, until the player closes
/// it or `frames` frames have run (see WindowLoop). Returns the exit code; throws LoadError when a scene cannot be
/// loaded. In the browser it returns once the window is open, and the page runs the frames (platform::RunMainLoop):
/// `engine` must stay for as long as the page.
int RunWindow(platform::Engine& engine, const platform::WindowOptions& window, std::optional<std::uint64_t> frames,
              const WindowHooks& hooks);

}  // namespace app
