#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/PlatformBase.h"
#include "platform/settings/TempDirectory.h"
#include "world/Block.h"
#include "world/LevelDataFile.h"
#include "world/ScratchDataFolder.h"
#include "world/WorldEndless.h"
#include "world/WorldStage.h"

namespace world_test {

/// A plain record of `rows` platforms, the first at x = `tag` so that a test can tell which record a block shows.
inline BlockInfo PlainRecord(int rows, float tag = 0) {
  BlockInfo record{rows, rows * 5, {}, std::vector<PlatformInfo>(static_cast<std::size_t>(rows))};
  for (int row = 0; row < rows; ++row) {
    (*record.Platforms)[static_cast<std::size_t>(row)].Position = {row == 0 ? tag : 5.0f * (row % 2), 0, 5.0f * row};
  }
  return record;
}

/// The endless world over a pool of the game's pooled block templates ("pool/Block_N", one per length given),
/// standing end to end from z = 0 in the scene, and a block list of the test's own (or none). The data folder is a
/// scratch one that shares the game's resources, so the list lies where the world looks for it. As in WorldStage,
/// the hero has no body and landings are reported by hand.
class EndlessStage {
 public:
  EndlessStage(const std::vector<int>& poolLengths, const std::optional<std::vector<BlockInfo>>& records,
               bool isTest = false)
      : fixture(folder.Data()) {
    RegisterGameComponents(fixture.GetRegistry());
    fixture.GetRegistry().Add<RecordingInterface>("RecordingInterface");
    if (records) {
      std::filesystem::create_directories(folder.File(kBlocksFile).parent_path());
      WriteRecordList(*records, folder.File(kBlocksFile));
    }
    platform::testing::WriteFile(folder.File("Endless.json"), SceneText(poolLengths, isTest));
    scene =
        platform::ParseTemplate("Endless", folder.File("Endless.json"), fixture.GetRegistry(),
                                [this](const std::string& path) { return Engine().GetResources().LoadTemplate(path); });
  }

  /// Builds the scene, with the hero at `heroZ`, and runs its first frame.
  void Start(float heroZ = 0) {
    fixture.EmptyScene().Build(*scene);
    GetHero().SetPosition({0, 10, heroZ});
    Frames(1);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) fixture.Frame(GetScene());
  }
  /// Runs whole frames until `seconds` of game time have passed.
  void Run(double seconds) {
    const double end = GetScene().Time() + seconds - 1.0 / 120;
    while (GetScene().Time() < end) Frames(1);
  }

  platform::Engine& Engine() { return fixture.GetEngine(); }
  GameSettings Settings() { return GameSettings(fixture.Store()); }
  platform::Scene& GetScene() { return Main::Instance()->GetNode().GetScene(); }
  WorldEndless& GetWorld() { return static_cast<WorldEndless&>(*Main::Instance()->GetWorldController()); }
  Hero& GetHero() { return *Hero::Of(Main::Instance()); }
  CameraController& Camera() { return static_cast<CameraController&>(*Main::Instance()->GetCamera()); }
  RecordingInterface& Interface() { return *GetScene().FindComponent<RecordingInterface>(); }
  /// Pool block `index`, in scene order.
  Block& PoolBlock(std::size_t index) { return *GetScene().Root().Child("Pool")->ChildAt(index).GetComponent<Block>(); }
  /// The tag of the record pool block `index` shows (see PlainRecord).
  float RecordShown(std::size_t index) { return PoolBlock(index).GetNode().ChildAt(0).LocalPosition().x; }
  /// A laid plain platform at `position`, as a continue lays one.
  Platform& LayPlatform(platform::Vec3 position) {
    platform::Node& node =
        GetScene().Instantiate(*Engine().GetResources().LoadTemplate("platforms/platform_clear"), GetWorld().GetNode());
    node.SetPosition(position);
    return *node.GetComponent<Platform>();
  }

 private:
  static std::string SceneText(const std::vector<int>& poolLengths, bool isTest) {
    std::string pool;
    int z = 0;
    for (std::size_t i = 0; i < poolLengths.size(); ++i) {
      if (i) pool += ",";
      pool += R"({ "template": "pool/Block_)" + std::to_string(poolLengths[i]) + R"(", "name": "Pool_)" +
              std::to_string(i) + R"(", "position": [0, 0, )" + std::to_string(z) + "] }";
      z += poolLengths[i] * 5;
    }
    return R"({ "name": "Endless", "children": [
      { "name": "Pool", "children": [)" +
           pool + R"(] },
      { "name": "Main", "components": [
        { "type": "Main", "hero": "Hero", "cameraController": "CameraRig", "gameInterface": "Interface" },
        { "type": "WorldEndless", "isTest": )" +
           (isTest ? "true" : "false") + R"( } ] },
      { "name": "Hero", "position": [0, 10, 0], "components": [{ "type": "Hero" }] },
      { "name": "CameraRig", "position": [0, 35, -21], "components": [{ "type": "CameraController", "Speed": 2 }],
        "children": [{ "name": "Camera", "rotation": [58, 0, 0], "components": [{ "type": "Camera" }] }] },
      { "name": "Interface", "components": [{ "type": "RecordingInterface" }] } ] })";
  }

  ScratchDataFolder folder;
  testing_support::EngineFixture fixture;
  std::shared_ptr<platform::Template> scene;
};

}  // namespace world_test
