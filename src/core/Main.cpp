#include "core/Main.h"

#include <cstddef>

#include "core/AudioController.h"
#include "core/IGameStateListener.h"
#include "core/InputController.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/window/ScreenWake.h"

Main* Main::instance_ = nullptr;

Main::~Main() {
  // The next scene's Main replaces this one; until then nobody may reach a destroyed one.
  if (instance_ == this) instance_ = nullptr;
}

void Main::Describe(platform::Fields<Main>& fields) {
  fields.Field("cameraController", &Main::cameraController)
      .Field("hero", &Main::hero)
      .Field("gameInterface", &Main::gameInterface);
}

void Main::OnCreate() {
  instance_ = this;
  gameSettings = std::make_unique<GameSettings>(GetEngine().Settings());
  vibration = std::make_unique<platform::DeviceVibration>();
  GetEngine().SetTargetFrameRate(GameSettings::FPS);
  GetScene().Physics().SetGravity({0, -static_cast<float>(GameSettings::GRAVITY), 0});
  platform::Node& node = GetNode();
  inputController = node.GetComponent<InputController>();
  worldController = node.GetComponent<WorldController>();
  audioController = node.GetComponent<AudioController>();
  adsController = platform::HandleTo(node.GetComponent<IAdsController>());
  // A fresh scene opens on the menu, where the screen may dim.
  KeepScreenOn(false);
}

InputController* Main::GetInputController() const { return inputController.Get(); }
AudioController* Main::GetAudioController() const { return audioController.Get(); }

// The state is stored first, so code called by the effect already reads the new one. Setting the
// same state again repeats its effect.
void Main::SetState(GameState newState) {
  state = newState;
  SetGameState(newState);
}

void Main::ListenToStates(platform::Handle<IGameStateListener> listener) { stateListeners_.push_back(listener); }

void Main::AnnounceState(GameState newState) {
  // By index: a listener may start listening while it hears.
  for (std::size_t i = 0; i < stateListeners_.size(); ++i) {
    if (IGameStateListener* listener = stateListeners_[i].Get()) listener->OnGameStateChanged(newState);
  }
}

void Main::SetGameState(GameState newState) {
  platform::Engine& engine = GetEngine();
  // Nobody touches the screen while watching the hero hop between taps, so a run keeps it on; nothing else does.
  switch (newState) {
    case GameState::IDLE:
      timeScale = TIME_SCALE_DEFAULT;
      engine.SetTimeScale(TIME_SCALE_DEFAULT);
      if (auto* camera = GetCamera()) camera->Speed = 0;
      AnnounceState(newState);
      KeepScreenOn(false);
      break;
    case GameState::RESUME:
      engine.SetTimeScale(timeScale);
      if (auto* camera = GetCamera()) camera->Speed = camera->GetLastSpeed();
      AnnounceState(newState);
      KeepScreenOn(true);
      break;
    case GameState::PAUSED:
      engine.SetTimeScale(0);
      AnnounceState(newState);
      KeepScreenOn(false);
      break;
    case GameState::GAME_OVER:
      engine.SetTimeScale(0);
      // The game-over menu compares the run's score with the earlier best, so it hears before the best is stored.
      AnnounceState(newState);
      gameSettings->SaveBestScore(worldController ? worldController->GetScore() : 0);
      if (worldController) worldController->EndRun();
      KeepScreenOn(false);
      break;
    case GameState::RESTART:
      if (worldController) worldController->EndRun();
      timeScale = TIME_SCALE_DEFAULT;
      engine.SetTimeScale(TIME_SCALE_DEFAULT);
      AnnounceState(newState);  // the interface plays its closing transition
      StartTask(RestartScene());
      KeepScreenOn(false);
      break;
    case GameState::SAVED:
      AnnounceState(newState);
      break;
  }
}

void Main::KeepScreenOn(bool on) {
  if (auto* wake = GetEngine().FindService<platform::ScreenWake>()) wake->KeepOn(on);
}

void Main::IncreaseTimeScale() {
  // From 1.0, six calls end a hair under 1.3, the seventh gives about 1.35 and the eighth settles
  // on 1.3.
  timeScale = timeScale < TIME_SCALE_MAX ? timeScale + TIME_SCALE_STEP : TIME_SCALE_MAX;
  GetEngine().SetTimeScale(timeScale);
}

void Main::DecreaseTimeScale() {
  timeScale = timeScale > TIME_SCALE_DEFAULT ? timeScale - TIME_SCALE_STEP : TIME_SCALE_DEFAULT;
  GetEngine().SetTimeScale(timeScale);
}

platform::Task Main::RestartScene() {
  // RESTART set the time scale to 1, so this wait ends also when the restart came from a pause or a game over.
  co_await platform::Wait{kTimeRestart};
  GetEngine().ReloadScene();
}

const char* GameStateName(Main::GameState state) {
  switch (state) {
    case Main::GameState::IDLE:
      return "IDLE";
    case Main::GameState::RESUME:
      return "RESUME";
    case Main::GameState::PAUSED:
      return "PAUSED";
    case Main::GameState::GAME_OVER:
      return "GAME_OVER";
    case Main::GameState::SAVED:
      return "SAVED";
    case Main::GameState::RESTART:
      return "RESTART";
  }
  return "UNKNOWN";
}
