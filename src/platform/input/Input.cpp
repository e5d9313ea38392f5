#include "platform/input/Input.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "platform/Log.h"
#include "platform/scene/SceneHost.h"

namespace platform {
namespace {

/// The virtual button a game pad's button presses, if any.
std::optional<std::string_view> PadButtonName(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_START:
      return platform::Input::kPause;
    case SDL_CONTROLLER_BUTTON_BACK:
      return platform::Input::kBack;
    case SDL_CONTROLLER_BUTTON_A:
      return platform::Input::kConfirm;
    default:
      return std::nullopt;
  }
}

/// Which way a key moves the "Horizontal" axis, or 0 for a key that is not bound to it.
float HorizontalKeyDirection(SDL_Scancode key) {
  switch (key) {
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
      return -1;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
      return 1;
    default:
      return 0;
  }
}

float StickValue(Sint16 raw) {
  const float value = raw / 32767.0f;
  return value > -Input::kStickDeadZone && value < Input::kStickDeadZone ? 0 : value;
}

}  // namespace

Input::Input(const SceneHost& engine) : engine_(engine) {}

Input::~Input() = default;

void Input::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      HandleMouse(event);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      HandlePad(event);
      break;
    case SDL_WINDOWEVENT:
      // A window that loses focus hears no more lifts, so the fingers it holds would stay down for ever.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) queue_.push_back(CancelTouches{});
      break;
    default:
      break;
  }
}

void Input::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's copy of the mouse, which is read as itself
  const PixelSize screen = engine_.ScreenSize();
  // SDL measures from the top-left corner, in fractions of the window.
  const ScreenPoint position{finger.x * screen.width, (1 - finger.y) * screen.height};
  const TouchChange::Kind kind = event.type == SDL_FINGERDOWN ? TouchChange::Kind::kDown
                                 : event.type == SDL_FINGERUP ? TouchChange::Kind::kUp
                                                              : TouchChange::Kind::kMove;
  queue_.push_back(TouchChange{kind, finger.fingerId, position});
}

void Input::HandleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    const SDL_MouseMotionEvent& motion = event.motion;
    if (motion.which == SDL_TOUCH_MOUSEID || !(motion.state & SDL_BUTTON_LMASK)) return;
    InjectTouchMove(kMouseFingerId, MousePosition(motion.windowID, motion.x, motion.y));
    return;
  }
  const SDL_MouseButtonEvent& button = event.button;
  // SDL also turns finger touches into mouse clicks; those fingers are already read as fingers.
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
  const ScreenPoint position = MousePosition(button.windowID, button.x, button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    InjectTouchBegin(kMouseFingerId, position);
  } else {
    InjectTouchEnd(kMouseFingerId, position);
  }
}

void Input::HandleKey(const SDL_Event& event) {
  const SDL_Scancode key = event.key.keysym.scancode;
  if (event.type == SDL_KEYDOWN && !event.key.repeat) {
    if (key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK) InjectPress(kBack);
    if (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) InjectPress(kConfirm);
    if (key == SDL_SCANCODE_F3) InjectPress(kFrameRate);
  }
  const float direction = HorizontalKeyDirection(key);
  if (direction == 0) return;
  const float value = event.type == SDL_KEYDOWN ? direction : 0;
  queue_.push_back(AxisChange{{AxisControl::Source::kKey, 0, key}, value});
}

void Input::HandlePad(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      OpenPad(event.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      ClosePad(event.cdevice.which);
      return;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) return;
      queue_.push_back(AxisChange{{AxisControl::Source::kPadStick, event.caxis.which, event.caxis.axis},
                                  StickValue(event.caxis.value)});
      return;
    default: {
      const SDL_ControllerButtonEvent& button = event.cbutton;
      if (const std::optional<std::string_view> pressed = PadButtonName(button.button)) {
        if (event.type == SDL_CONTROLLERBUTTONDOWN) InjectPress(*pressed);
        return;
      }
      const float direction = button.button == SDL_CONTROLLER_BUTTON_DPAD_LEFT    ? -1
                              : button.button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT ? 1
                                                                                  : 0;
      if (direction == 0) return;
      const float value = event.type == SDL_CONTROLLERBUTTONDOWN ? direction : 0;
      queue_.push_back(AxisChange{{AxisControl::Source::kPadButton, button.which, button.button}, value});
    }
  }
}

void Input::OpenPad(int deviceIndex) {
  // A pad must be open for SDL to report its buttons and sticks.
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    Log::Warning(std::string("Input: game pad ") + std::to_string(deviceIndex) +
                 " could not be opened: " + SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  pads_.insert_or_assign(id, PadPointer(pad, SDL_GameControllerClose));
}

void Input::ClosePad(std::int64_t instanceId) {
  pads_.erase(instanceId);
  // An unplugged pad lets go of whatever it held.
  for (const auto& control :
       {AxisControl{AxisControl::Source::kPadStick, instanceId, SDL_CONTROLLER_AXIS_LEFTX},
        AxisControl{AxisControl::Source::kPadButton, instanceId, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        AxisControl{AxisControl::Source::kPadButton, instanceId, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}}) {
    queue_.push_back(AxisChange{control, 0});
  }
}

ScreenPoint Input::MousePosition(std::uint32_t windowId, int x, int y) const {
  // The mouse moves in window coordinates, which are smaller than the drawable's pixels on a high-density screen.
  float scaleX = 1;
  float scaleY = 1;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
    int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    if (windowWidth > 0 && windowHeight > 0 && drawableWidth > 0 && drawableHeight > 0) {
      scaleX = static_cast<float>(drawableWidth) / windowWidth;
      scaleY = static_cast<float>(drawableHeight) / windowHeight;
    }
  }
  return {x * scaleX, engine_.ScreenSize().height - y * scaleY};
}

void Input::InjectTouchBegin(std::int64_t fingerId, ScreenPoint position) {
  queue_.push_back(TouchChange{TouchChange::Kind::kDown, fingerId, position});
}

void Input::InjectTouchMove(std::int64_t fingerId, ScreenPoint position) {
  queue_.push_back(TouchChange{TouchChange::Kind::kMove, fingerId, position});
}

void Input::InjectTouchEnd(std::int64_t fingerId, ScreenPoint position) {
  queue_.push_back(TouchChange{TouchChange::Kind::kUp, fingerId, position});
}

void Input::InjectTouchCancel(std::int64_t fingerId) {
  queue_.push_back(TouchChange{TouchChange::Kind::kCancel, fingerId, {}});
}

void Input::InjectPress(std::string_view button) {
  if (const auto known = FindButton(button)) {
    queue_.push_back(ButtonPress{*known});
  } else {
    ReportUnknown("button", button);
  }
}

void Input::SetInjectedAxis(std::string_view axis, float value) {
  if (!FindAxis(axis)) return;
  queue_.push_back(AxisChange{{AxisControl::Source::kInjected, 0, 0}, value});
}

void Input::BeginFrame() {
  touches_.BeginFrame();
  pressed_.clear();
  const std::vector<Change> changes = std::exchange(queue_, {});
  std::set<std::int64_t> waiting;  // fingers with a change held back: their later changes wait too, in order
  const auto applyTouch = [&](const TouchChange& change) {
    if (waiting.contains(change.fingerId) || !touches_.Apply(change)) {
      waiting.insert(change.fingerId);
      queue_.push_back(change);
    }
  };
  std::set<AxisControl> turned;           // controls pressed or let go in this frame
  std::set<AxisControl> waitingControls;  // controls with a change held back, like the fingers above
  const auto applyAxis = [&](const AxisChange& change) {
    const bool holds = change.value > 0 || change.value < 0;  // not 0, not a number
    const bool turns = holds != horizontal_.Holds(change.control);
    // A key tapped between two frames (down and up in one batch of events) still shows as held for this frame,
    // as a short tap still shows its Began frame: its release waits for the next frame, and a second tap for the
    // frame after.
    if (waitingControls.contains(change.control) || (turns && turned.contains(change.control))) {
      waitingControls.insert(change.control);
      queue_.push_back(change);
      return;
    }
    if (turns) turned.insert(change.control);
    horizontal_.Set(change.control, change.value);
  };
  for (const Change& change : changes) {
    if (const auto* touch = std::get_if<TouchChange>(&change)) {
      applyTouch(*touch);
    } else if (const auto* axis = std::get_if<AxisChange>(&change)) {
      applyAxis(*axis);
    } else if (const auto* press = std::get_if<ButtonPress>(&change)) {
      pressed_.insert(press->button);
    } else {
      std::set<std::int64_t> fingers = waiting;  // a finger held back went down before the focus was lost
      for (const std::int64_t finger : touches_.FingersDown()) fingers.insert(finger);
      for (const std::int64_t finger : fingers) applyTouch({TouchChange::Kind::kCancel, finger, {}});
    }
  }
}

float Input::GetAxisRaw(std::string_view axis) const {
  const VirtualAxis* found = FindAxis(axis);
  return found ? found->Raw() : 0;
}

bool Input::IsAxisHeld(std::string_view axis) const {
  const VirtualAxis* found = FindAxis(axis);
  return found && found->Held();
}

bool Input::WasPressed(std::string_view button) const {
  if (!FindButton(button)) return ReportUnknown("button", button);
  return pressed_.contains(button);
}

std::optional<std::string_view> Input::FindButton(std::string_view name) {
  for (const std::string_view known : {kBack, kConfirm, kPause, kFrameRate}) {
    if (name == known) return known;
  }
  return std::nullopt;
}

const VirtualAxis* Input::FindAxis(std::string_view name) const {
  if (name == kHorizontal) return &horizontal_;
  ReportUnknown("axis", name);
  return nullptr;
}

bool Input::ReportUnknown(std::string_view kind, std::string_view name) const {
  if (unknownNames_.emplace(name).second) {
    Log::Warning("Input: no " + std::string(kind) + " named \"" + std::string(name) + "\"");
  }
  return false;
}

}  // namespace platform
