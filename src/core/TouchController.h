#pragma once

#include <cstdint>

#include "core/InputController.h"

/// Touch input on top of the axis: a touch on the right half of the screen asks for jumps to the right, on the left
/// half (the middle included) to the left. The request rises when the touch begins and drops when it ends, so a
/// finger held down makes the hero jump again at every landing, and sliding it across the middle turns the next
/// jump. A tap made just before a landing counts, as InputController says. The split follows the screen: a phone
/// turned, or a window resized, moves it. A touch that begins on the interface (a button, a menu panel) is left to
/// it whole.
class TouchController : public InputController {
 public:
  static void Describe(platform::Fields<TouchController>& fields) { DescribeInput(fields); }

  void OnPhysicsStep() override;
  /// Reads the touch of a frame that had no physics step (frames are shorter than a step), so that no touch
  /// begins or ends unseen while time runs.
  void OnUpdate() override;

 private:
  void ReadTouch();

  int width = 0;   // the screen's, taken at every read
  int height = 0;  // likewise; not used
  std::uint64_t lastReadFrame_ = 0;
};
