#include <emscripten.h>

#include "platform/vibration/Vibrator.h"

namespace platform {
namespace {

// A browser without the Vibration API (a desktop's, Safari) has no navigator.vibrate; one that refuses it (no tap
// on the page yet, a frame without the permission) returns false. Neither is the game's business.
// The body is JavaScript, which clang-format would break (=== into == =).
// clang-format off
EM_JS(void, NavigatorVibrate, (int milliseconds), {
  try {
    if (typeof navigator.vibrate === "function") navigator.vibrate(milliseconds);
  } catch (error) {
  }
});
// clang-format on

}  // namespace

void VibrateDevice(int milliseconds) { NavigatorVibrate(milliseconds); }

}  // namespace platform
