#include <emscripten.h>

#include "platform/window/ScreenWake.h"

namespace platform {
namespace {

// The Screen Wake Lock API: a lock is asked for while the game wants the screen on, let go when it no longer does.
// The browser lets go of it by itself when the tab is hidden; it is asked for again when the tab shows while the
// game still wants it. Where the API is missing, or the browser refuses (no permission, a battery saver), nothing
// happens and the screen dims as it would.
// The body is JavaScript, which clang-format would break (=== into == =).
// clang-format off
EM_JS(void, WakeLockWanted, (int wanted), {
  let lock = Module.hopwayWakeLock;
  if (!lock) {
    lock = Module.hopwayWakeLock = { wanted: false, sentinel: null, asking: false };
    lock.take = () => {
      if (!lock.wanted || lock.sentinel || lock.asking || document.visibilityState !== "visible") return;
      if (!navigator.wakeLock || typeof navigator.wakeLock.request !== "function") return;
      lock.asking = true;
      navigator.wakeLock.request("screen").then((sentinel) => {
        lock.asking = false;
        if (!lock.wanted) {
          sentinel.release().catch(() => {});
          return;
        }
        lock.sentinel = sentinel;
        sentinel.addEventListener("release", () => { if (lock.sentinel === sentinel) lock.sentinel = null; });
      }, () => { lock.asking = false; });
    };
    document.addEventListener("visibilitychange", lock.take);
  }
  lock.wanted = wanted !== 0;
  if (lock.wanted) {
    lock.take();
  } else if (lock.sentinel) {
    const sentinel = lock.sentinel;
    lock.sentinel = null;
    sentinel.release().catch(() => {});
  }
});
// clang-format on

class WakeLock final : public ScreenWake {
 protected:
  void OnKeepOnChanged(bool on) override { WakeLockWanted(on ? 1 : 0); }
};

}  // namespace

std::unique_ptr<ScreenWake> MakeScreenWake() { return std::make_unique<WakeLock>(); }

}  // namespace platform
