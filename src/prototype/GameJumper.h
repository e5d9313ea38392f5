#pragma once

#include <cstdint>
#include <memory>

#include "core/GameSettings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Task.h"

class CameraController;
class Hero;
class IGameInterface;
class WorldController;

/// The prototype scene's game controller, from before the main controller: it holds the game state and the
/// player's game speed and applies each state to the time scale, the camera and the interface. Unlike the main
/// controller it is no single instance (its collaborators are set in the scene), it stores the best score before it
/// decides anything at a game over, and with no continue left it starts the scene again at once.
class GameJumper : public platform::Component {
 public:
  enum class GameState : std::int32_t { IDLE = 0, RESUME = 1, PAUSED = 2, GAME_OVER = 3, SAVED = 4, RESTART = 5 };

  static constexpr float TIME_SCALE_STEP = 0.1f;
  static constexpr float TIME_SCALE_MAX = 1.4f;
  static constexpr float TIME_SCALE_DEFAULT = 1.0f;
  /// Scaled seconds between the closing transition and the scene's reload.
  static constexpr double kTimeRestart = 0.6;

  static void Describe(platform::Fields<GameJumper>& fields);

  GameState State() const { return state; }
  /// Stores the state, then applies it; also when it does not change.
  void SetState(GameState newState);

  /// Switches the camera's audio listener.
  void SetSound(bool isSound);
  /// One step faster, up to the maximum; the test comes before the step, so the value may pass it once by a hair.
  void IncreaseTimeScale();
  /// One step slower, down to the default.
  void DecreaseTimeScale();
  /// The player's game speed, which RESUME applies.
  float TimeScale() const { return timeScale; }

  /// The settings object is made here, as the engine's store is known only once the controller is in a scene.
  void OnCreate() override;

 private:
  void SetGameState(GameState newState);
  void SetTimeScale();
  void Restart();
  platform::Task RestartSceen();

  float timeScale = TIME_SCALE_DEFAULT;
  platform::Handle<Hero> hero;
  platform::Handle<WorldController> world;
  platform::Handle<CameraController> cameraController;
  platform::Handle<IGameInterface> gameInterface;
  std::unique_ptr<GameSettings> settings;
  GameState state = GameState::IDLE;
};
