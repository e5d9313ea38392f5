#include "platform/window/FramePacer.h"

#include <SDL.h>

namespace platform {
namespace {

class SdlPacerClock final : public PacerClock {
 public:
  std::uint64_t Now() override { return SDL_GetPerformanceCounter(); }
  std::uint64_t TicksPerSecond() override { return SDL_GetPerformanceFrequency(); }

  void SleepUntil(std::uint64_t deadline) override {
    // Sleep while more than two milliseconds remain (the system wakes late), then yield to the deadline.
    const std::uint64_t frequency = TicksPerSecond();
    for (std::uint64_t now = Now(); now < deadline; now = Now()) {
      const std::uint64_t remainingMs = (deadline - now) * 1000 / frequency;
      SDL_Delay(remainingMs > 2 ? static_cast<Uint32>(remainingMs - 2) : 0);
    }
  }
};

}  // namespace

PacerClock& SystemPacerClock() {
  static SdlPacerClock clock;
  return clock;
}

void FramePacer::Wait(int framesPerSecond) {
  if (framesPerSecond <= 0) return;
  const std::uint64_t period = clock_.TicksPerSecond() / static_cast<std::uint64_t>(framesPerSecond);
  const std::uint64_t now = clock_.Now();
  if (next_ == 0) {
    next_ = now + period;  // the schedule starts as the first frame ends
  } else if (now < next_) {
    clock_.SleepUntil(next_);
    next_ += period;
  } else {
    // Late: no wait, and the next frame is due at the first tick still ahead.
    next_ += ((now - next_) / period + 1) * period;
  }
}

}  // namespace platform
