#include "core/TouchController.h"

#include <cstdio>

#include "core/IHero.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UiSystem.h"

namespace {

void LogPosition(platform::ScreenPoint position) {
  char line[64];
  std::snprintf(line, sizeof line, "position = (%.1f, %.1f)", position.x, position.y);
  platform::Log::Info(line);
}

}  // namespace

void TouchController::OnPhysicsStep() {
  InputController::OnPhysicsStep();
  ReadTouch();
}

void TouchController::OnUpdate() {
  InputController::OnUpdate();
  // A touch's beginning and end are reported for one frame only: missed, a tap would be lost, or a lifted finger
  // would go on jumping. At time scale 0 nothing is read, as no physics step runs then either.
  if (lastReadFrame_ != GetScene().FrameCount() && GetScene().DeltaTime() > 0) ReadTouch();
}

void TouchController::ReadTouch() {
  lastReadFrame_ = GetScene().FrameCount();
  const platform::PixelSize screen = GetEngine().ScreenSize();
  width = screen.width;
  height = screen.height;
  const platform::Input& input = GetEngine().GetInput();
  IHero* hero = SceneHero();
  if (input.TouchCount() == 0 || !hero) return;
  const platform::Touch& touch = input.GetTouch(0);
  // A touch that began on a button or a panel is the interface's, all of it: a tap on an open menu, or on a row's
  // caption, must not hop the hero.
  if (GetEngine().GetUi().TookTouch(touch.fingerId)) return;
  if (touch.phase == platform::TouchPhase::kEnded) {
    hero->SetJump(false);
    return;
  }
  LogPosition(touch.position);
  // Integer halving: on 1081 pixels the split is at 540, and a touch exactly on it counts as left.
  const int middle = width / 2;
  const int direction = touch.position.x > static_cast<float>(middle) ? 1 : -1;
  hero->SetJumpDirection(direction);
  if (touch.phase != platform::TouchPhase::kBegan) return;
  Pressed(*hero, direction);
  hero->SetJump(true);
}
