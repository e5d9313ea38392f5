#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/GameSettings.h"
#include "core/IAdsController.h"
#include "core/ICameraController.h"
#include "core/IGameInterface.h"
#include "core/IHero.h"
#include "core/WorldController.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/vibration/DeviceVibration.h"

class AudioController;
class IGameStateListener;
class InputController;

/// The game scene's central controller: the one instance through which components reach the shared services, the
/// holder of the game state, whose every change applies its effect on time and camera and is announced to its
/// listeners (the interface, see IGameStateListener), and the owner of the time-scale boost and the restart sequence.
class Main : public platform::Component {
 public:
  enum class GameState : std::int32_t { IDLE = 0, RESUME = 1, PAUSED = 2, GAME_OVER = 3, SAVED = 4, RESTART = 5 };

  static constexpr float TIME_SCALE_STEP = 0.05f;
  static constexpr float TIME_SCALE_MAX = 1.3f;
  static constexpr float TIME_SCALE_DEFAULT = 1.0f;
  /// Scaled seconds between the closing transition and the scene's reload.
  static constexpr double TIME_RESTART = 0.6;

  ~Main() override;

  /// The Main of the loaded scene, or nullptr when none is loaded.
  static Main* Instance() { return instance; }

  GameState State() const { return state; }
  /// Stores the state, then applies its effect.
  void SetState(GameState newState);
  /// From now on `listener` hears every state change, until it is destroyed. Call it from a before-first-frame step.
  void ListenToStates(platform::Handle<IGameStateListener> listener);

  /// Raises the time scale one step (overshooting the maximum once, as the float test is made before the step).
  void IncreaseTimeScale();
  void DecreaseTimeScale();

  InputController* GetInputController() const;
  IHero* GetHero() const { return hero.Get(); }
  WorldController* GetWorldController() const { return worldController.Get(); }
  AudioController* GetAudioController() const;
  IAdsController* GetAdsController() const { return adsController.Get(); }
  ICameraController* GetCamera() const { return cameraController.Get(); }
  IGameInterface* GetGameInterface() const { return gameInterface.Get(); }
  GameSettings* GetGameSettings() const { return gameSettings.get(); }
  platform::DeviceVibration* GetVibration() const { return vibration.get(); }

  /// The time scale that RESUME applies.
  float TimeScale() const { return timeScale; }

  static void Describe(platform::Fields<Main>& fields);
  void OnCreate() override;

 private:
  void SetGameState(GameState newState);
  /// Tells every listener still there of the state.
  void AnnounceState(GameState newState);
  /// Asks the device to keep the screen on, or lets it dim, where the application offers a screen wake.
  void KeepScreenOn(bool on);
  platform::Task RestartScene();

  platform::Handle<InputController> inputController;
  platform::Handle<WorldController> worldController;
  platform::Handle<AudioController> audioController;
  platform::Handle<IAdsController> adsController;
  platform::Handle<ICameraController> cameraController;
  platform::Handle<IHero> hero;
  platform::Handle<IGameInterface> gameInterface;
  std::vector<platform::Handle<IGameStateListener>> stateListeners;
  static Main* instance;
  float timeScale = TIME_SCALE_DEFAULT;
  std::unique_ptr<GameSettings> gameSettings;
  std::unique_ptr<platform::DeviceVibration> vibration;
  GameState state = GameState::IDLE;
};

/// The state's name as the code spells it ("IDLE", "RESUME", …).
const char* GameStateName(Main::GameState state);
