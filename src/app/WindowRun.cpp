#include "app/WindowRun.h"

#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <utility>

#include "app/HeadlessRun.h"
#include "app/PlayedGame.h"
#include "platform/Browser.h"
#include "platform/PreferenceFolder.h"
#include "platform/scene/LoadError.h"
#include "platform/window/MainLoop.h"

namespace app {
namespace {

bool IsTouch(const SDL_Event& event) {
  return event.type == SDL_FINGERDOWN || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_KEYDOWN;
}

}  // namespace

WindowLoop::WindowLoop(platform::Engine& engine, const platform::WindowOptions& window,
                       std::optional<std::uint64_t> frames, WindowHooks hooks)
    : engine_(engine),
      frames_(frames),
      hooks_(std::move(hooks)),
      window_(window),
      programs_(platform::PreferenceFolder()),
      renderer_(engine.GetResources(), &programs_) {
  // Game pads are optional: the touch and the keys work without them.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (!hooks_.soundOnFirstTouch) StartSound();
  // Taken up after the frame, so that a tap or a key that came in the same batch of events (a click, and then a
  // switch to another window) is played first: the run it starts is the run that pauses.
  window_.onFocusLost = [this] { focusLost_ = true; };
  engine_.SetDraw([this](platform::Scene& scene) {
    if (!window_.IsMinimized()) renderer_.DrawFrame(scene, engine_.ScreenSize());
  });
  FollowSize();
  if (engine_.HasScene()) renderer_.Prepare(engine_.CurrentScene(), engine_.ScreenSize());
  last_ = SDL_GetPerformanceCounter();
}

bool WindowLoop::Frame() {
  if (window_.QuitRequested() || (frames_ && frame_ >= *frames_)) {
    if (frames_) PrintSummary();
    if (hooks_.frameTimes) std::cout << frameTimes_.Format() << std::endl;
    return false;
  }
  const std::uint64_t started = SDL_GetPerformanceCounter();
  window_.PollEvents([this](const SDL_Event& event) { TakeEvent(event); });
  FollowSize();
  const std::uint64_t now = SDL_GetPerformanceCounter();
  engine_.Frame(
      static_cast<float>(static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency())));
  last_ = now;
  gameTime_ += engine_.CurrentScene().DeltaTime();
  if (std::exchange(focusLost_, false) && hooks_.onFocusLost) hooks_.onFocusLost(engine_);
  if (!window_.IsMinimized()) {
    window_.Present();
    NoteShown(started);
  }
  ++frame_;
  if (hooks_.summaryAtEachState && played_game::StateName() != lastState_) PrintSummary();
  return true;
}

void WindowLoop::NoteShown(std::uint64_t started) {
  const std::uint64_t shown = SDL_GetPerformanceCounter();
  const auto seconds = [](std::uint64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
  };
  frameTimes_.Add(seconds(shown - started), lastShown_ ? seconds(shown - lastShown_) : -1);
  lastShown_ = shown;
}

void WindowLoop::TakeEvent(const SDL_Event& event) {
  if (!soundStarted_ && IsTouch(event)) StartSound();
  // A click that follows a resize in the same batch of events is placed on the new size.
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowSize();
  engine_.GetInput().HandleEvent(event);
}

void WindowLoop::FollowSize() {
  const platform::PixelSize size = window_.DrawableSize();
  engine_.SetScreenSize(size.width, size.height);
}

void WindowLoop::StartSound() {
  soundStarted_ = true;  // once: a device that does not open is reported once, not at every touch
  engine_.GetAudio().Open();
}

void WindowLoop::PrintSummary() {
  const HeadlessSummary summary = SummarizeRun(engine_, frame_, gameTime_);
  lastState_ = summary.state;
  std::cout << FormatSummary(summary) << std::endl;
}

int RunWindow(platform::Engine& engine, const platform::WindowOptions& window, std::optional<std::uint64_t> frames,
              const WindowHooks& hooks) {
  std::shared_ptr<WindowLoop> loop;
  try {
    loop = std::make_shared<WindowLoop>(engine, window, frames, hooks);
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "hopway: cannot open the game window: %s\n", error.what());
    return kExitNoGraphics;
  }
  platform::RunMainLoop(
      [loop] {
        try {
          return loop->Frame();
        } catch (const platform::LoadError& error) {
          if (!platform::kInBrowser) throw;  // the caller reports it and exits
          // In the browser nobody is left to catch it: the page's game ends here.
          std::fprintf(stderr, "hopway: %s\n", error.what());
          return false;
        }
      },
      [&engine] { return engine.TargetFrameRate(); });
  return 0;
}

}  // namespace app
