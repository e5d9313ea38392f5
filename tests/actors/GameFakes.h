#pragma once

#include <string>
#include <vector>

#include "core/IGameInterface.h"
#include "core/IGameStateListener.h"
#include "core/Main.h"
#include "core/WorldController.h"
#include "platform/scene/ComponentRegistry.h"

namespace actors_test {

/// Records what the main controller asks of the interface.
struct FakeInterface : platform::Component, IGameInterface, IGameStateListener {
  // Hears Main's states as the game's interface does, and answers each with the same call.
  void OnStart() override {
    if (Main* main = Main::Instance()) main->ListenToStates(this);
  }
  void OnGameStateChanged(Main::GameState state) override {
    if (state == Main::GameState::RESUME) ShowUI(false);
    if (state == Main::GameState::GAME_OVER) ShowGameOverMenu();
    if (state == Main::GameState::RESTART) ShowTransitionEnd();
  }
  std::vector<std::string> calls;
  void ShowUI(bool) override {}
  void ShowGameOverMenu() override { calls.push_back("ShowGameOverMenu"); }
  void ShowTransitionEnd() override {}
  void ShowTransitionStart() override {}
  void UpdateScore(int) override {}
  void UpdateProgress(int) override {}
  void UpdateTitle() override {}
  void ShowMessage() override {}
  void HideGameOverMenu() override {}
};

/// Records the platforms reported to the world builder.
struct FakeWorld : WorldController {
  std::vector<Platform*> landings;
  void SaveProgress() override {}
  int GetScore() override { return 0; }
  void UpdateScore(Platform* platform) override { landings.push_back(platform); }
  void RestoreLastPosition(bool) override {}
};

inline void AddFakes(platform::ComponentRegistry& registry) {
  registry.Add<FakeInterface>("FakeInterface");
  registry.Add<FakeWorld>("FakeWorld");
}

}  // namespace actors_test
