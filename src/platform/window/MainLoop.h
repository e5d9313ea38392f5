#pragma once

#include <functional>

namespace platform {

/// Runs `frame` again and again until it returns false.
///
/// On the desktop the call returns when the frames are over, and waits between two frames for as long as
/// `framesPerSecond` asks (asked again before each wait; 0 or less does not wait). In the browser, which must get
/// its thread back between two frames, the call returns at once and the frames run after it, one per animation
/// frame of the page (which the browser paces to the display and holds while the tab is hidden): `frame` and
/// whatever it uses must then outlive the call, for as long as the page is open.
void RunMainLoop(std::function<bool()> frame, std::function<int()> framesPerSecond);

}  // namespace platform
