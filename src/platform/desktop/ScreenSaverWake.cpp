#include <SDL.h>

#include <optional>

#include "platform/ScreenWake.h"

namespace platform {
namespace {

/// The desktop's screen saver, held off while the screen is to stay on and let be otherwise. SDL holds it off from
/// the moment its video starts, which may come after the game first asks (the window opens after the scene loads),
/// so what is asked is applied at each frame start, once video runs and whenever it differs from what was applied.
class ScreenSaverWake final : public ScreenWake {
 public:
  bool OnFrameStart(Engine&, float) override {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || applied_ == KeptOn()) return false;
    if (KeptOn()) {
      SDL_DisableScreenSaver();
    } else {
      SDL_EnableScreenSaver();
    }
    applied_ = KeptOn();
    return false;
  }

 private:
  std::optional<bool> applied_;
};

}  // namespace

std::unique_ptr<ScreenWake> MakeScreenWake() { return std::make_unique<ScreenSaverWake>(); }

}  // namespace platform
