#include "platform/window/FramePacer.h"

#include <SDL.h>

namespace platform {

void FramePacer::Wait(int framesPerSecond) {
  if (framesPerSecond <= 0) return;
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  const std::uint64_t period = frequency / static_cast<std::uint64_t>(framesPerSecond);
  std::uint64_t now = SDL_GetPerformanceCounter();
  next_ = next_ == 0 || now > next_ + period ? now + period : next_ + period;
  // Sleep while more than two milliseconds remain (the system wakes late), then yield to the deadline.
  while (now < next_) {
    const std::uint64_t remainingMs = (next_ - now) * 1000 / frequency;
    if (remainingMs > 2) {
      SDL_Delay(static_cast<Uint32>(remainingMs - 2));
    } else {
      SDL_Delay(0);
    }
    now = SDL_GetPerformanceCounter();
  }
}

}  // namespace platform
