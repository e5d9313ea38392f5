#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/Touch.h"

namespace platform {

/// What happened to one finger, translated from an SDL event or injected.
struct TouchChange {
  enum class Kind { kDown, kMove, kUp, kCancel };

  Kind kind = Kind::kDown;
  std::int64_t fingerId = 0;
  ScreenPoint position;  // not used by kCancel, which leaves the touch where it was
};

/// The touches of the current frame, and how each change moves a touch from phase to phase.
class TouchTracker {
 public:
  /// Drops the touches that ended or were cancelled in the last frame and marks the others stationary.
  void BeginFrame();
  /// Applies one change. Returns false when the change must wait for the next frame because its touch already
  /// began or ended in this one: a tap shorter than a frame still shows its Began frame, and a finger that comes
  /// down again at once does not hide the Ended frame of its last touch.
  bool Apply(const TouchChange& change);

  /// In the order the fingers went down.
  const std::vector<Touch>& Touches() const { return touches_; }
  /// The fingers still down (not ended or cancelled).
  std::vector<std::int64_t> FingersDown() const;

 private:
  Touch* Find(std::int64_t fingerId);

  std::vector<Touch> touches_;
};

}  // namespace platform
