#include "core/VibrationSingleton.h"

#include <algorithm>

const VibrationSingleton::Bridge& VibrationSingleton::Get() {
  static const Bridge kBridge = [] {
    platform::JavaBridge& java = platform::GetJavaBridge();
    Bridge found;
    found.playerClass = java.FindClass(kPlayerClass);
    found.currentActivity = java.GetStaticObjectField(found.playerClass, kCurrentActivity);
    found.vibrator = java.CallObject(found.currentActivity, "getSystemService", {std::string("vibrator")});
    return found;
  }();
  return kBridge;
}

// The vibrator throws on a duration that is not positive, on a pattern with a negative duration or none above 0,
// and on a repeat index outside the pattern. An exception thrown across the bridge would end the game, so such
// calls are not passed on.

void VibrationSingleton::Vibrate(std::int64_t milliseconds) {
  const Bridge& bridge = Get();
  if (milliseconds <= 0) return;
  platform::GetJavaBridge().Call(bridge.vibrator, "vibrate", {milliseconds});
}

void VibrationSingleton::Vibrate(const std::vector<std::int64_t>& pattern, std::int32_t repeat) {
  const Bridge& bridge = Get();
  const bool durationsValid = std::none_of(pattern.begin(), pattern.end(), [](std::int64_t ms) { return ms < 0; }) &&
                              std::any_of(pattern.begin(), pattern.end(), [](std::int64_t ms) { return ms > 0; });
  const bool repeatValid = repeat >= -1 && repeat < static_cast<std::int64_t>(pattern.size());
  if (!durationsValid || !repeatValid) return;
  platform::GetJavaBridge().Call(bridge.vibrator, "vibrate", {pattern, repeat});
}

void VibrationSingleton::Cancel() { platform::GetJavaBridge().Call(Get().vibrator, "cancel", {}); }
