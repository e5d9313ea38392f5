#pragma once

#include <cstdint>

namespace platform {

/// What a frame pacer reads and waits on: SDL's performance counter in the game, a hand-driven one in tests.
class PacerClock {
 public:
  virtual ~PacerClock() = default;
  virtual std::uint64_t Now() = 0;
  virtual std::uint64_t TicksPerSecond() = 0;
  /// Returns at `deadline` or a little after it.
  virtual void SleepUntil(std::uint64_t deadline) = 0;
};

/// The system's clock: SDL's performance counter, slept on in milliseconds and yielded on for the last two.
PacerClock& SystemPacerClock();

/// Holds a loop to a frame rate: each call waits until the next frame of a fixed schedule is due. A frame that ran
/// late is followed at once, and the one after it is due at the schedule's next tick, so frames that all take a
/// little longer than a period run back to back at the rate their work allows, never at half the rate. Late
/// frames are not made up by rushing the ones after them either: the ticks a late frame missed are dropped.
class FramePacer {
 public:
  explicit FramePacer(PacerClock& clock = SystemPacerClock()) : clock_(clock) {}

  /// Waits for the next frame at `framesPerSecond`; at 0 or less it does not wait.
  void Wait(int framesPerSecond);

 private:
  PacerClock& clock_;
  std::uint64_t next_ = 0;  // the schedule's next tick: when the next frame is due, in the clock's ticks
};

}  // namespace platform
