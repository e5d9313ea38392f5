#pragma once

namespace platform {

/// The device's own vibrator, one for each build: on the desktop the rumble of the open game pads (RumbleOpenPads),
/// in the browser the phone's vibrator through navigator.vibrate. Vibrates once for `milliseconds` (> 0); where the
/// device has no way to vibrate, nothing happens and nothing is reported.
void VibrateDevice(int milliseconds);

}  // namespace platform
