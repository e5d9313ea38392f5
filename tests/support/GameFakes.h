#pragma once

#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "core/IGameInterface.h"
#include "core/IGameStateListener.h"
#include "core/Main.h"
#include "core/WorldController.h"
#include "platform/engine/Engine.h"
#include "platform/scene/ComponentRegistry.h"

namespace testing_support {

/// Hears Main's states as the game's interface does and answers each with the same call; the rest of the
/// interface does nothing. Fakes record the three answers as their tests need.
struct ListeningInterface : platform::Component, IGameInterface, IGameStateListener {
  void OnStart() override {
    if (Main* main = Main::Instance()) main->ListenToStates(this);
  }
  void OnGameStateChanged(Main::GameState state) override {
    if (state == Main::GameState::RESUME) ShowUI(false);
    if (state == Main::GameState::GAME_OVER) ShowGameOverMenu();
    if (state == Main::GameState::RESTART) ShowTransitionEnd();
  }
  void ShowTransitionStart() override {}
  void UpdateScore(int) override {}
  void UpdateProgress(int) override {}
  void UpdateTitle() override {}
  void ShowMessage() override {}
  void HideGameOverMenu() override {}
};

/// Records what a game controller asks of the interface, and the best score stored when the game-over menu opens.
struct FakeInterface : ListeningInterface {
  std::vector<std::string> calls;
  int bestSeenAtGameOver = -1;
  void ShowUI(bool isShowing) override { calls.push_back(isShowing ? "ShowUI(true)" : "ShowUI(false)"); }
  void ShowGameOverMenu() override {
    calls.push_back("ShowGameOverMenu");
    bestSeenAtGameOver = GameSettings(GetEngine().Settings()).LoadBestScore();
  }
  void ShowTransitionEnd() override { calls.push_back("ShowTransitionEnd"); }
};

/// A world builder whose score the test sets.
struct FakeWorld : WorldController {
  int score = 0;
  void SaveProgress() override {}
  int GetScore() override { return score; }
  void UpdateScore(Platform*) override {}
  void RestoreLastPosition(bool) override {}
};

/// Lets scene files name the two fakes "FakeInterface" and "FakeWorld".
inline void AddGameFakes(platform::ComponentRegistry& registry) {
  registry.Add<FakeInterface>("FakeInterface");
  registry.Add<FakeWorld>("FakeWorld");
}

}  // namespace testing_support
