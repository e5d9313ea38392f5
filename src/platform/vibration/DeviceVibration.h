#pragma once

namespace platform {

/// The device's vibration: one-shot vibrations of a number of milliseconds.
class DeviceVibration {
 public:
  virtual ~DeviceVibration() = default;
  virtual void Vibrate(int milliseconds);
};

}  // namespace platform
