#include "prototype/JumperStateRelay.h"

namespace {

/// The two controllers' states have the same members with the same values.
GameJumper::GameState JumperState(Main::GameState state) {
  switch (state) {
    case Main::GameState::IDLE:
      return GameJumper::GameState::IDLE;
    case Main::GameState::RESUME:
      return GameJumper::GameState::RESUME;
    case Main::GameState::PAUSED:
      return GameJumper::GameState::PAUSED;
    case Main::GameState::GAME_OVER:
      return GameJumper::GameState::GAME_OVER;
    case Main::GameState::SAVED:
      return GameJumper::GameState::SAVED;
    case Main::GameState::RESTART:
      return GameJumper::GameState::RESTART;
  }
  return GameJumper::GameState::SAVED;  // an unknown state changes nothing, as SAVED does
}

}  // namespace

void JumperStateRelay::OnLateUpdate() {
  const Main* main = Main::Instance();
  if (!game || !main || main->State() == seen_) return;
  seen_ = main->State();
  game->SetState(JumperState(seen_));
}
