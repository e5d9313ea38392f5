#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/input/Touch.h"
#include "platform/input/TouchTracker.h"
#include "platform/input/VirtualAxis.h"

union SDL_Event;
struct _SDL_GameController;

namespace platform {

class SceneHost;

/// Touches (the mouse's left button standing in for one finger), the virtual axis "Horizontal" (arrow keys, A and
/// D, a game pad's d-pad or left stick) and the virtual buttons "Back" (Escape, a phone's back key, a game pad's
/// back button), "Confirm" (Enter, a game pad's A button), "Pause" (a game pad's start button) and "FrameRate"
/// (F3), as one frame sees them.
///
/// Everything that happens between two frames, whether SDL events or injected input, is queued as the same kind of
/// change and applied in order at BeginFrame, so the whole frame sees one consistent state. A press that comes and
/// goes between two frames is not lost: it shows for one frame, and its release in the next. Nothing here needs
/// SDL to be initialised, so tests and headless runs feed it by injection alone.
class Input {
 public:
  /// The finger id of the mouse's left button; SDL's own finger ids are never negative.
  static constexpr std::int64_t kMouseFingerId = -1;
  /// The virtual axis of the arrow keys, A and D, the d-pad and the left stick.
  static constexpr std::string_view kHorizontal = "Horizontal";
  /// The virtual button of Escape, a phone's back key and a game pad's back button.
  static constexpr std::string_view kBack = "Back";
  /// The virtual button of Enter and a game pad's A button.
  static constexpr std::string_view kConfirm = "Confirm";
  /// The virtual button of a game pad's start button.
  static constexpr std::string_view kPause = "Pause";
  /// The virtual button of F3.
  static constexpr std::string_view kFrameRate = "FrameRate";
  /// A stick deflected less than this far counts as centred.
  static constexpr float kStickDeadZone = 0.25f;

  /// Finger positions are mapped onto the engine's screen size.
  explicit Input(const SceneHost& engine);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  /// Takes in one event of the application's event pump: fingers, the mouse, keys, game pads and the window
  /// losing focus (which cancels every touch). Other events are ignored.
  void HandleEvent(const SDL_Event& event);

  // Input made by tests and the autoplay, queued exactly as the events above. Positions are in screen pixels.
  void InjectTouchBegin(std::int64_t fingerId, ScreenPoint position);
  void InjectTouchMove(std::int64_t fingerId, ScreenPoint position);
  void InjectTouchEnd(std::int64_t fingerId, ScreenPoint position);
  void InjectTouchCancel(std::int64_t fingerId);
  /// Holds an axis at `value` (clamped to −1 … 1) on top of the keys and pads, until set again; 0 lets go.
  void SetInjectedAxis(std::string_view axis, float value);

  /// Applies everything queued since the last frame. The engine calls it first in every frame.
  void BeginFrame();

  /// The touches of this frame, in the order their fingers went down.
  int TouchCount() const { return static_cast<int>(touches_.Touches().size()); }
  /// The touch at `index`, 0 ≤ index < TouchCount(); throws std::out_of_range otherwise.
  const Touch& GetTouch(int index) const { return touches_.Touches().at(static_cast<std::size_t>(index)); }

  /// An axis' value in −1 … 1; an unknown axis name reads 0 and is reported once in the log.
  float GetAxisRaw(std::string_view axis) const;
  /// Some control of the axis is pressed or deflected (left and right held together: held, with a raw value of 0).
  bool IsAxisHeld(std::string_view axis) const;
  /// A control of the virtual button went down since the last frame; a held key's repeats do not count. An
  /// unknown button name reads false and is reported once in the log.
  bool WasPressed(std::string_view button) const;
  /// Some virtual button went down since the last frame.
  bool AnyButtonPressed() const { return !pressed_.empty(); }
  /// Presses a virtual button for the next frame, as its key would.
  void InjectPress(std::string_view button);

 private:
  struct CancelTouches {};
  struct AxisChange {
    AxisControl control;
    float value = 0;
  };
  struct ButtonPress {
    std::string_view button;  // one of the names above
  };
  using Change = std::variant<TouchChange, AxisChange, ButtonPress, CancelTouches>;
  using PadPointer = std::unique_ptr<_SDL_GameController, void (*)(_SDL_GameController*)>;

  void HandleFinger(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void HandlePad(const SDL_Event& event);
  void OpenPad(int deviceIndex);
  void ClosePad(std::int64_t instanceId);
  ScreenPoint MousePosition(std::uint32_t windowId, int x, int y) const;
  const VirtualAxis* FindAxis(std::string_view name) const;
  /// The name of a virtual button as the constant above (which outlives any caller's string), or nothing.
  static std::optional<std::string_view> FindButton(std::string_view name);
  /// Reports a name of no axis or button once; false.
  bool ReportUnknown(std::string_view kind, std::string_view name) const;

  const SceneHost& engine_;
  std::vector<Change> queue_;
  TouchTracker touches_;
  VirtualAxis horizontal_;
  std::set<std::string_view> pressed_;                       // the virtual buttons pressed for this frame
  std::map<std::int64_t, PadPointer> pads_;                  // by instance id
  mutable std::set<std::string, std::less<>> unknownNames_;  // reported already
};

}  // namespace platform
