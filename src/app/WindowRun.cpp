#include "app/WindowRun.h"

#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <utility>

#include "app/HeadlessRun.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/window/FramePacer.h"

namespace app {

int RunWindow(platform::Engine& engine, const platform::WindowOptions& options, std::optional<std::uint64_t> frames,
              const WindowHooks& hooks) {
  // Game pads are optional: the touch and the keys work without them.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  std::optional<platform::Window> window;
  std::optional<platform::gl::GlRenderer> renderer;
  try {
    window.emplace(options);
    renderer.emplace(engine.GetResources());
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "hopway: cannot open the game window: %s\n", error.what());
    return kExitNoGraphics;
  }
  engine.GetAudio().Open();
  // Taken up after the frame, so that a tap or a key that came in the same batch of events (a click, and then a
  // switch to another window) is played first: the run it starts is the run that pauses.
  bool focusLost = false;
  window->OnFocusLost = [&] { focusLost = true; };
  const DrawHookGuard guard{engine};
  engine.SetDraw([&](platform::Scene& scene) {
    if (!window->IsMinimized()) renderer->DrawFrame(scene, engine.ScreenSize());
  });

  const auto followSize = [&] {
    const platform::PixelSize size = window->DrawableSize();
    engine.SetScreenSize(size.width, size.height);
  };
  platform::FramePacer pacer;
  const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  std::uint64_t last = SDL_GetPerformanceCounter();
  std::uint64_t frame = 0;
  double gameTime = 0;
  for (; !window->QuitRequested() && (!frames || frame < *frames); ++frame) {
    window->PollEvents([&](const SDL_Event& event) {
      // A click that follows a resize in the same batch of events is placed on the new size.
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) followSize();
      engine.GetInput().HandleEvent(event);
    });
    followSize();
    const std::uint64_t now = SDL_GetPerformanceCounter();
    engine.Frame(static_cast<float>(static_cast<double>(now - last) / frequency));
    last = now;
    gameTime += engine.CurrentScene().DeltaTime();
    if (std::exchange(focusLost, false) && hooks.onFocusLost) hooks.onFocusLost(engine);
    if (!window->IsMinimized()) window->Present();
    pacer.Wait(engine.TargetFrameRate());
  }
  if (frames) std::cout << FormatSummary(SummarizeRun(engine, frame, gameTime)) << std::endl;
  return 0;
}

}  // namespace app
