#pragma once

#include <cstdint>

#include "core/InputController.h"
#include "platform/input/Touch.h"

/// Touch input on top of the axis: a touch on the right half of the screen asks for jumps to the right, on the left
/// half (the middle included) to the left. The request rises when the touch begins and drops when it ends, so a
/// finger held down makes the hero jump again at every landing, and sliding it across the middle turns the next
/// jump. The split follows the screen: a phone turned, or a window resized, moves it.
class TouchController : public InputController {
 public:
  void OnPhysicsStep() override;
  /// Reads the touch of a frame that had no physics step (frames are shorter than a step), so that no touch
  /// begins or ends unseen while time runs.
  void OnUpdate() override;

 private:
  void ReadTouch();
  /// A touch that begins on a button is the interface's: it presses the button and asks for no jump, so that
  /// opening the settings from the menu does not start a run.
  bool IsOnButton(platform::ScreenPoint position);

  int width = 0;   // the screen's, taken at every read
  int height = 0;  // likewise; not used
  std::uint64_t lastReadFrame = 0;
};
