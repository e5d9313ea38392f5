#pragma once

#include <cstdint>

namespace platform {

/// Holds a loop to a frame rate: each call waits until the next frame is due. A frame that ran late is not made up
/// by rushing the ones after it; the schedule starts again from the late frame.
class FramePacer {
 public:
  /// Waits for the next frame at `framesPerSecond`; at 0 or less it does not wait.
  void Wait(int framesPerSecond);

 private:
  std::uint64_t next_ = 0;  // when the next frame is due, in SDL performance-counter ticks
};

}  // namespace platform
