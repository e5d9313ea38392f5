#pragma once

#include <memory>

#include "platform/scene/EngineService.h"

namespace platform {

/// Keeps the screen from dimming and locking while the player watches it without touching it: a screen wake lock in
/// the browser; on the desktop SDL holds the screen saver off all along. The application adds the one of its build
/// (MakeScreenWake) to the engine; where the device offers no such thing, or refuses it, asking does nothing.
class ScreenWake : public EngineService {
 public:
  /// Asks for the screen to stay on (true), or lets it go (false).
  void KeepOn(bool on);
  /// What was asked last; false before anything was.
  bool KeptOn() const { return keptOn_; }

 protected:
  /// Each time what is asked changes.
  virtual void OnKeepOnChanged(bool on);

 private:
  bool keptOn_ = false;
};

/// The screen wake of this build.
std::unique_ptr<ScreenWake> MakeScreenWake();

}  // namespace platform
