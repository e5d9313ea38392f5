#pragma once

#include <vector>

namespace platform {

/// The device's vibration: one-shot vibrations of a number of milliseconds, made by this build's vibrator
/// (VibrateDevice): on the desktop they are felt as the rumble of the connected game pads, and not at all without
/// one; in the browser the phone vibrates. Every vibration asked for is recorded, so that a test can see that a
/// landing buzzed once for 40 ms.
class DeviceVibration {
 public:
  /// Vibrates once for `milliseconds`; a duration that is not positive is recorded but does not vibrate.
  void Vibrate(int milliseconds);

  /// The durations asked for so far, in order.
  const std::vector<int>& Requested() const { return requested_; }

 private:
  std::vector<int> requested_;
};

}  // namespace platform
