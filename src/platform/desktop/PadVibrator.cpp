#include "platform/vibration/PadRumble.h"
#include "platform/vibration/Vibrator.h"

namespace platform {

// A desktop has no vibrator of its own: a game pad's rumble stands in for it.
void VibrateDevice(int milliseconds) { RumbleOpenPads(milliseconds); }

}  // namespace platform
