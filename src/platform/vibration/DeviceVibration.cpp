/*
 * Records each requested duration, then passes only the positive ones on to VibrateDevice.
 */
#include "platform/vibration/DeviceVibration.h"

#include "platform/vibration/Vibrator.h"

namespace platform {

void DeviceVibration::Vibrate(int milliseconds) {
  requested_.push_back(milliseconds);
  if (milliseconds > 0) VibrateDevice(milliseconds);
}

}  // namespace platform
