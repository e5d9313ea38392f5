/*
 * Turns the held axis into jump requests; both hooks share ReadAxis, whose lastReadFrame stamp
 * keeps OnUpdate from repeating a frame already read.
 */
#include "core/InputController.h"

#include "actors/Hero.h"
#include "core/Main.h"
#include "platform/Engine.h"

Hero* InputController::SceneHero() {
  Main* main = Main::Instance();
  return main ? main->GetHero() : nullptr;
}

void InputController::OnPhysicsStep() { ReadAxis(); }

void InputController::OnUpdate() {
  if (lastReadFrame != GetScene().FrameCount() && GetScene().DeltaTime() > 0) ReadAxis();
}

void InputController::ReadAxis() {
  lastReadFrame = GetScene().FrameCount();
  const platform::Input& input = GetEngine().GetInput();
  if (!input.IsAxisHeld(platform::Input::kHorizontal)) return;
  // A raw value of 0 counts as left.
  if (Hero* hero = SceneHero()) hero->Jump(input.GetAxisRaw(platform::Input::kHorizontal) > 0 ? 1 : -1);
}
