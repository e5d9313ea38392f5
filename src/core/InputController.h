#pragma once

#include <cstdint>
#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

class IHero;

/// Keyboard and game-pad input: while the "Horizontal" axis is held, asks the hero for a jump to that side every
/// physics step (the hero jumps only when it may). Nothing is read while time stands still.
///
/// A press that begins while the hero is in the air, no more than `TapBuffer` seconds before it lands, is taken at
/// the landing as if it had been held until then: one jump, to the press's side (the later press's side, when two
/// come in one flight). A thumb keeping the rhythm taps a little early, and such a tap, let go in the air, is not
/// lost. An earlier press is ignored, as it always was.
class InputController : public platform::Component {
 public:
  using Kinds = platform::KindList<InputController>;
  static void Describe(platform::Fields<InputController>& fields) { DescribeInput(fields); }

  /// Seconds before a landing in which a press made in the air still counts; 0 counts a press only while held.
  float TapBuffer = 0;

  void OnPhysicsStep() override;
  /// Reads the axis of a frame that had no physics step (frames are shorter than a step), so that a key tapped
  /// between two frames, which shows as held for one frame only, still asks for its jump; and takes a press kept
  /// for the landing once the hero is down.
  void OnUpdate() override;

 protected:
  template <class T>
  static void DescribeInput(platform::Fields<T>& fields) {
    fields.template Field<float>("TapBuffer", &InputController::TapBuffer);
  }

  /// The scene's hero, or nullptr before the main controller has one.
  static IHero* SceneHero();
  /// A press to `direction` (+1 right, −1 left) began now: kept for the landing when the hero is in the air.
  void Pressed(const IHero& hero, int direction);

 private:
  /// A press made in the air: its side, the game time it began, and the jumps the hero had made by then (so that
  /// it is taken at the end of that flight and no other).
  struct BufferedPress {
    int direction = 0;
    double time = 0;
    int jumps = 0;
  };

  void ReadAxis();
  void TakeBufferedPress();

  std::optional<BufferedPress> bufferedPress;
  bool axisHeld = false;
  std::uint64_t lastReadFrame = 0;
};
