#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "actors/Hero.h"
#include "actors/Platform.h"
#include "core/Main.h"
#include "core/WorldController.h"
#include "game/GameComponents.h"
#include "platform/physics/RigidBody.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Template.h"
#include "support/EngineFixture.h"

namespace platforms_testing {

/// A world builder that only writes down what the platforms report.
struct RecordingWorld : WorldController {
  std::vector<Platform*> landings;
  int saves = 0;

  void SaveProgress() override { ++saves; }
  int GetScore() override { return static_cast<int>(landings.size()); }
  void UpdateScore(Platform* platform) override { landings.push_back(platform); }
  void RestoreLastPosition(bool) override {}
};

/// A headless game scene made from a file of this folder's fixtures, over the game's own data folder, so that the
/// platforms laid in it are the real templates. The stage's hero is kinematic and stands aside at x = -100 until a
/// test puts it somewhere.
class PlatformStage {
 public:
  static constexpr float kFrame = 1.0f / 60;

  explicit PlatformStage(const std::string& sceneFile = "Stage") {
    fixture.GetRegistry().Add<RecordingWorld>("RecordingWorld");
    RegisterGameComponents(fixture.GetRegistry());
    const auto file = std::filesystem::path(HOPWAY_TEST_DATA) / "actors/platforms/fixtures" / (sceneFile + ".json");
    const auto scene = platform::ParseTemplate(sceneFile, file, fixture.GetRegistry(), [this](const std::string& path) {
      return Engine().GetResources().LoadTemplate(path);
    });
    Scene().Build(*scene);
  }

  platform::Engine& Engine() { return fixture.GetEngine(); }
  platform::Scene& Scene() { return scene; }
  Hero& GetHero() { return *Hero::Of(Main::Instance()); }
  RecordingWorld& World() { return *scene.FindComponent<RecordingWorld>(); }
  platform::Node& CameraNode() { return *scene.Root().Child("Camera"); }

  /// Puts the hero at `position`, kinematic (it stays there) or dynamic (it drops).
  void PlaceHero(platform::Vec3 position, bool dynamic = false) {
    GetHero().SetPosition(position);
    GetHero().GetRigidbody()->SetIsKinematic(!dynamic);
  }

  /// Lays a platform template at `position`; its first frame is still to come.
  template <class T = Platform>
  T& Lay(const std::string& templatePath, platform::Vec3 position) {
    platform::Node& node = scene.Instantiate(*Engine().GetResources().LoadTemplate(templatePath), scene.Root());
    node.SetPosition(position);
    return *node.GetComponent<T>();
  }

  /// One frame in the engine's order, input first.
  void Frame() {
    Engine().GetInput().BeginFrame();
    fixture.Frame(scene, kFrame);
  }
  /// Runs whole frames until `seconds` of game time have passed.
  void Run(double seconds) {
    const double end = scene.Time() + seconds - kFrame / 2;
    while (scene.Time() < end) Frame();
  }

 private:
  testing_support::EngineFixture fixture{HOPWAY_ASSETS};
  platform::Scene& scene = fixture.EmptyScene();
};

}  // namespace platforms_testing
