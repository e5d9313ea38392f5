#include "core/InputController.h"

#include "core/IHero.h"
#include "core/Main.h"
#include "platform/engine/Engine.h"

IHero* InputController::SceneHero() {
  Main* main = Main::Instance();
  return main ? main->GetHero() : nullptr;
}

void InputController::OnPhysicsStep() { ReadAxis(); }

void InputController::OnUpdate() {
  if (GetScene().DeltaTime() <= 0) return;
  if (lastReadFrame_ != GetScene().FrameCount()) ReadAxis();
  TakeBufferedPress();
}

void InputController::ReadAxis() {
  lastReadFrame_ = GetScene().FrameCount();
  const platform::Input& input = GetEngine().GetInput();
  const bool wasHeld = axisHeld_;
  axisHeld_ = input.IsAxisHeld(platform::Input::kHorizontal);
  IHero* hero = SceneHero();
  if (!axisHeld_ || !hero) return;
  const int direction = input.GetAxisRaw(platform::Input::kHorizontal) > 0 ? 1 : -1;
  if (!wasHeld) Pressed(*hero, direction);
  hero->Jump(direction);
}

void InputController::Pressed(const IHero& hero, int direction) {
  if (tapBuffer <= 0 || hero.Grounded()) return;
  bufferedPress_ = BufferedPress{direction, GetScene().Time(), hero.JumpsMade()};
}

void InputController::TakeBufferedPress() {
  IHero* hero = SceneHero();
  if (!bufferedPress_ || !hero) return;
  // A press is for the flight it was made in, and only for the end of it.
  const bool sameFlight = hero->JumpsMade() == bufferedPress_->jumps;
  const bool inTime = GetScene().Time() - bufferedPress_->time <= static_cast<double>(tapBuffer);
  if (sameFlight && inTime && !hero->Grounded()) return;  // still on its way down
  const int direction = bufferedPress_->direction;
  bufferedPress_.reset();
  // A touch still held hops the hero by itself, to the side the finger is on now.
  if (sameFlight && inTime && !hero->JumpAsked()) hero->Jump(direction);
}
