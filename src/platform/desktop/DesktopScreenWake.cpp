#include "platform/window/ScreenWake.h"

namespace platform {
namespace {

/// SDL holds the desktop's screen saver off for as long as the game's window is open, and it stays so: letting it
/// go and holding it again at each change of state (through the X server and the desktop session) held up the
/// window's events, so that a key pressed after a pause went unread.
class DesktopScreenWake final : public ScreenWake {};

}  // namespace

std::unique_ptr<ScreenWake> MakeScreenWake() { return std::make_unique<DesktopScreenWake>(); }

}  // namespace platform
