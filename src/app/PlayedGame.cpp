/*
 * Reads the game's state through Main::Instance(), and the opening transition through the engine's
 * scene, afresh on each call. With no Main, the state checks answer false and the state's name is
 * "NONE".
 */
#include "app/PlayedGame.h"

#include "actors/Hero.h"
#include "core/Main.h"
#include "platform/engine/Engine.h"
#include "ui/GameInterface.h"
#include "world/World.h"

namespace app::played_game {
namespace {

bool StateIs(Main::GameState state) {
  const Main* main = Main::Instance();
  return main && main->State() == state;
}

}  // namespace

std::string StateName() {
  const Main* main = Main::Instance();
  return main ? GameStateName(main->State()) : "NONE";
}

bool InPlay() { return StateIs(Main::GameState::IDLE) || StateIs(Main::GameState::RESUME); }

bool Running() { return StateIs(Main::GameState::RESUME); }

bool Over() { return StateIs(Main::GameState::GAME_OVER); }

int Score() {
  const Main* main = Main::Instance();
  return main && main->GetWorldController() ? main->GetWorldController()->GetScore() : 0;
}

const Hero* PlayedHero() { return Hero::Of(Main::Instance()); }

World* LevelWorld() {
  const Main* main = Main::Instance();
  // A null controller casts to nullptr, the same answer as for one that is not a World.
  return main ? dynamic_cast<World*>(main->GetWorldController()) : nullptr;
}

bool OpeningCovers(const platform::Engine& engine) {
  // HasScene is asked first, so CurrentScene is not called without a scene.
  const auto* ui = engine.HasScene() ? engine.CurrentScene().FindComponent<GameInterface>() : nullptr;
  return ui && ui->IsTransitionShowing();
}

}  // namespace app::played_game
