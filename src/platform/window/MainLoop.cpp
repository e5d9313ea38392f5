#include "platform/window/MainLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <memory>
#else
#include "platform/window/FramePacer.h"
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

namespace {

void RunFrame(void* frame) {
  if (!(*static_cast<std::function<bool()>*>(frame))()) emscripten_cancel_main_loop();
}

}  // namespace

void RunMainLoop(std::function<bool()> frame, std::function<int()>) {
  // The page's one loop: kept until the page closes, as the browser may call it after this function has returned.
  static std::unique_ptr<std::function<bool()>> running;
  running = std::make_unique<std::function<bool()>>(std::move(frame));
  emscripten_set_main_loop_arg(RunFrame, running.get(), 0, false);
}

#else

// By value, as the browser's loop above takes them: it keeps the frame function.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void RunMainLoop(std::function<bool()> frame, std::function<int()> framesPerSecond) {
  FramePacer pacer;
  while (frame()) pacer.Wait(framesPerSecond());
}

#endif

}  // namespace platform
