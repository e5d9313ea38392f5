#pragma once

#include <string>
#include <vector>

#include "core/Main.h"
#include "core/WorldController.h"
#include "platform/scene/ComponentRegistry.h"
#include "support/GameFakes.h"

namespace actors_test {

/// Records only the game-over menu's opening among what the main controller asks of the interface.
struct FakeInterface : testing_support::ListeningInterface {
  std::vector<std::string> calls;
  void ShowUI(bool) override {}
  void ShowGameOverMenu() override { calls.push_back("ShowGameOverMenu"); }
  void ShowTransitionEnd() override {}
};

/// Records the platforms reported to the world builder.
struct FakeWorld : WorldController {
  // Holds plain pointers in landing order, repeats included. They are not owned and are usable
  // only while the platforms exist.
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
