#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/vibration/JavaBridge.h"

/// A direct line to the phone's system vibrator through the engine's Java bridge: one-shot vibrations, patterns and
/// cancelling. The game's own buzzes go through Main's vibration service; this is for whatever needs a pattern or a
/// way to stop one.
class VibrationSingleton {
 public:
  /// The engine's Java class that hosts the game's activity, and its static field holding the current activity.
  static constexpr std::string_view kPlayerClass = "org.hopway.engine.PlayerActivity";
  static constexpr std::string_view kCurrentActivity = "currentActivity";

  /// Vibrates for `milliseconds`; a duration that is not positive does nothing.
  static void Vibrate(std::int64_t milliseconds);
  /// Plays a pattern of durations in milliseconds (off, on, off, …), repeating from index `repeat`, or once for
  /// −1. A pattern with a negative duration or none above 0, or a repeat index outside it, does nothing.
  static void Vibrate(const std::vector<std::int64_t>& pattern, std::int32_t repeat);
  /// Always true: the device is not asked.
  static bool HasVibrator() { return true; }
  /// Stops a running vibration.
  static void Cancel();

 private:
  // The Java side, looked up once before the first use of any member.
  struct Bridge {
    platform::JavaRef playerClass;
    platform::JavaRef currentActivity;
    platform::JavaRef vibrator;
  };
  static const Bridge& Get();
};
