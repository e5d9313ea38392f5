/*
 * Turns game states into effects on the engine's time scale, the camera and the interface.
 * SetState stores a state, then SetGameState applies it. The player's speed lives in timeScale,
 * apart from the engine's scale, so a pause that sets the engine to 0 leaves it intact for RESUME.
 * OnCreate must run before a game over, which saves the score through settings unchecked.
 */
#include "prototype/GameJumper.h"

#include "actors/CameraController.h"
#include "actors/Hero.h"
#include "core/IGameInterface.h"
#include "core/WorldController.h"
#include "platform/engine/Engine.h"

void GameJumper::Describe(platform::Fields<GameJumper>& fields) {
  fields.Field("hero", &GameJumper::hero)
      .Field("world", &GameJumper::world)
      .Field("cameraController", &GameJumper::cameraController)
      .Field("gameInterface", &GameJumper::gameInterface);
}

void GameJumper::OnCreate() { settings = std::make_unique<GameSettings>(GetEngine().Settings()); }

void GameJumper::SetState(GameState newState) {
  state = newState;
  SetGameState(newState);
}

void GameJumper::SetGameState(GameState newState) {
  platform::Engine& engine = GetEngine();
  switch (newState) {
    case GameState::IDLE:
      // Unlike PAUSED, this also discards the player's chosen speed.
      timeScale = TIME_SCALE_DEFAULT;
      engine.SetTimeScale(TIME_SCALE_DEFAULT);
      if (cameraController) cameraController->Speed = 0;
      break;
    case GameState::RESUME:
      SetTimeScale();
      // IDLE set the speed to 0, so the camera supplies the one to go on with.
      if (cameraController) cameraController->Speed = cameraController->GetLastSpeed();
      if (gameInterface) gameInterface->ShowUI(false);
      break;
    case GameState::PAUSED:
      engine.SetTimeScale(0);
      break;
    case GameState::GAME_OVER: {
      engine.SetTimeScale(0);
      // Stored first: the menu opened below already counts this run as the best score to beat.
      settings->SaveBestScore(world ? world->GetScore() : 0);
      // Either kind of continue is enough; without a hero there is none, and the scene restarts.
      const bool canContinue = hero && (hero->CountContinues > 0 || hero->CountContinuesVideo > 0);
      if (canContinue) {
        if (gameInterface) gameInterface->ShowGameOverMenu();
      } else {
        Restart();  // the state stays GAME_OVER while the scene closes
      }
      break;
    }
    case GameState::SAVED:
      break;
    case GameState::RESTART:
      Restart();
      break;
  }
}

void GameJumper::Restart() {
  timeScale = TIME_SCALE_DEFAULT;
  GetEngine().SetTimeScale(TIME_SCALE_DEFAULT);
  StartTask(RestartSceen());
}

platform::Task GameJumper::RestartSceen() {
  if (gameInterface) gameInterface->ShowTransitionEnd();
  // The time scale is 1 again, so the wait ends also after a game over, where it was 0.
  co_await platform::Wait{kTimeRestart};
  GetEngine().ReloadScene();
}

void GameJumper::SetSound(bool isSound) {
  if (cameraController) cameraController->SetSound(isSound);
}

void GameJumper::IncreaseTimeScale() {
  // A value at or past the maximum is set to it, so a step that overshot by rounding is corrected
  // on the next call.
  timeScale = timeScale < TIME_SCALE_MAX ? timeScale + TIME_SCALE_STEP : TIME_SCALE_MAX;
  SetTimeScale();
}

void GameJumper::DecreaseTimeScale() {
  // Mirrors the increase: 1.2 steps to about 1.1, while 1.0 stays.
  timeScale = timeScale > TIME_SCALE_DEFAULT ? timeScale - TIME_SCALE_STEP : TIME_SCALE_DEFAULT;
  SetTimeScale();
}

void GameJumper::SetTimeScale() { GetEngine().SetTimeScale(timeScale); }
