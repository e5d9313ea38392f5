#pragma once

#include <string>
#include <vector>

namespace app {

/// How long a window's frames took: each frame's work, from taking its events until its picture was handed to the
/// display, and the time from one frame's picture to the next one's, which is what the player sees.
class FrameTimes {
 public:
  /// A frame that worked `workSeconds` and was shown `intervalSeconds` after the frame before it (the first frame
  /// shown has no interval: pass a negative one).
  void Add(double workSeconds, double intervalSeconds);

  /// "frame_times frames=N work_ms median=M p99=P max=X interval_ms median=M p99=P max=X", in milliseconds.
  std::string Format() const;

 private:
  std::vector<double> work_;
  std::vector<double> intervals_;
};

}  // namespace app
