#pragma once

namespace platform {

/// Touches, the mouse as one finger, the virtual axes and the screen size, read once at the start of each frame.
class Input {
 public:
  /// Takes in what happened since the last frame.
  void BeginFrame();
};

}  // namespace platform
