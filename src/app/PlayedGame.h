#pragma once

#include <string>

class Hero;
class World;

namespace platform {
class Engine;
}  // namespace platform

namespace app {

/// The game as the application sees it: what a run's summary, the autoplay, the player model, the focus pause, the
/// screenshot run and the window ask of it. The application reaches the game's main controller here and nowhere
/// else. Every answer is of the game scene loaded now; with none, there is no state, no hero and no world.
namespace played_game {

/// The game state's name as the game spells it ("IDLE", "RESUME", …), or "NONE" with no game scene loaded.
std::string StateName();
/// The player may hop: the game waits for the first hop (IDLE) or runs (RESUME).
bool InPlay();
/// The run goes on (RESUME): neither waiting for its first hop, nor paused, nor over.
bool Running();
/// The run has ended (GAME_OVER).
bool Over();
/// The score of the run, or 0 with no world controller.
int Score();
/// The hero, or nullptr.
const Hero* PlayedHero();
/// The world of the levels, or nullptr (in the endless game, or with no game scene loaded).
World* LevelWorld();
/// The opening transition still covers the screen of the engine's scene.
bool OpeningCovers(const platform::Engine& engine);

}  // namespace played_game
}  // namespace app
