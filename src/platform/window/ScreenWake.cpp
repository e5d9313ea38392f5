/*
 * Drops repeated requests, so the platform hook runs on changes alone.
 */
#include "platform/window/ScreenWake.h"

namespace platform {

void ScreenWake::KeepOn(bool on) {
  if (on == keptOn_) return;
  keptOn_ = on;
  OnKeepOnChanged(on);
}

void ScreenWake::OnKeepOnChanged(bool) {}

}  // namespace platform
