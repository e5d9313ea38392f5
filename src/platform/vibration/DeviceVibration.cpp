#include "platform/vibration/DeviceVibration.h"

namespace platform {

// A desktop without a game pad has nothing to vibrate.
void DeviceVibration::Vibrate(int milliseconds) { (void)milliseconds; }

}  // namespace platform
