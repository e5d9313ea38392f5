#pragma once

#include <cstdint>

namespace platform {

/// Where a touch is in its life during one frame.
enum class TouchPhase {
  kBegan,       ///< the finger went down since the last frame
  kMoved,       ///< the finger moved since the last frame
  kStationary,  ///< the finger is down and did not move since the last frame
  kEnded,       ///< the finger was lifted; reported for this one frame, then the touch is gone
  kCanceled,    ///< the system took the touch away (the window lost focus); likewise reported once
};

/// A point on the screen in drawable pixels, from the bottom-left corner: x to the right, y up.
struct ScreenPoint {
  float x = 0;
  float y = 0;

  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

/// One finger on the screen (or the mouse's left button standing in for one) as the current frame sees it.
struct Touch {
  /// Stays the same for the whole life of the touch; the mouse is Input::kMouseFingerId.
  std::int64_t fingerId = 0;
  TouchPhase phase = TouchPhase::kBegan;
  ScreenPoint position;

  friend bool operator==(const Touch&, const Touch&) = default;
};

}  // namespace platform
