#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/CameraController.h"
#include "actors/Hero.h"
#include "actors/Platform.h"
#include "core/GameComponents.h"
#include "core/GameSettings.h"
#include "core/IGameInterface.h"
#include "core/Main.h"
#include "platform/scene/Template.h"
#include "support/EngineFixture.h"
#include "world/Level.h"
#include "world/World.h"

namespace world_test {

/// Records what the world builder shows on the interface.
struct RecordingInterface : platform::Component, IGameInterface {
  std::vector<int> progress;
  std::vector<int> scores;
  int messages = 0;
  int titles = 0;
  int hiddenGameOver = 0;
  void ShowUI(bool) override {}
  void ShowGameOverMenu() override {}
  void ShowTransitionEnd() override {}
  void ShowTransitionStart() override {}
  void UpdateScore(int score) override { scores.push_back(score); }
  void UpdateProgress(int value) override { progress.push_back(value); }
  void UpdateTitle() override { ++titles; }
  void ShowMessage() override { ++messages; }
  void HideGameOverMenu() override { ++hiddenGameOver; }
};

/// The game's real level and block templates under a small scene: the main controller with the world builder, a
/// hero without a body (so that it lands on nothing unless told) and the camera rig. Landings are reported by
/// hand, as the platforms would report them.
class WorldStage {
 public:
  WorldStage() : fixture(HOPWAY_ASSETS) {
    RegisterGameComponents(fixture.GetRegistry());
    fixture.GetRegistry().Add<RecordingInterface>("RecordingInterface");
  }

  platform::Engine& Engine() { return fixture.GetEngine(); }
  GameSettings Settings() { return GameSettings(fixture.Store()); }

  /// Builds the scene with the World fields given ("isTest", "isClearSettings", …) and runs its first frame.
  void Start(const std::vector<std::pair<std::string, bool>>& worldFields = {}) {
    platform::Resources& resources = Engine().GetResources();
    auto scene = platform::ParseTemplate("WorldTest", std::string(HOPWAY_TEST_DATA) + "/world/fixtures/WorldTest.json",
                                         fixture.GetRegistry(),
                                         [&](const std::string& path) { return resources.LoadTemplate(path); });
    for (const auto& [field, value] : worldFields) scene->Root().children[0].FindComponent("World")->Set(field, value);
    sceneTemplate = scene;
    fixture.EmptyScene().Build(*scene);
    Frames(1);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) fixture.Frame(GetScene());
  }

  platform::Scene& GetScene() { return Main::Instance()->GetNode().GetScene(); }
  World& GetWorld() { return static_cast<World&>(*Main::Instance()->GetWorldController()); }
  Hero& GetHero() { return *Main::Instance()->GetHero(); }
  CameraController& Camera() { return static_cast<CameraController&>(*Main::Instance()->GetCamera()); }
  RecordingInterface& Interface() { return *GetScene().FindComponent<RecordingInterface>(); }

  /// The pieces the world has laid, in order: the children of its node.
  std::vector<platform::Node*> Pieces() {
    std::vector<platform::Node*> pieces;
    platform::Node& node = GetWorld().GetNode();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
      if (!node.ChildAt(i).IsDestroyed()) pieces.push_back(&node.ChildAt(i));
    }
    return pieces;
  }

  /// The active platforms laid so far, in tree order.
  std::vector<Platform*> Platforms() {
    std::vector<Platform*> platforms;
    GetWorld().GetNode().GetComponentsInChildren(platforms);
    return platforms;
  }

  /// Reports `count` landings on the first platform laid.
  void Land(int count = 1) {
    for (int i = 0; i < count; ++i) GetWorld().UpdateScore(Platforms().front());
  }

 private:
  testing_support::EngineFixture fixture;
  std::shared_ptr<platform::Template> sceneTemplate;
};

}  // namespace world_test
