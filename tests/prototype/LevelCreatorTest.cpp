#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedDraws.h"
#include "actors/CameraController.h"
#include "actors/Hero.h"
#include "actors/Platform.h"
#include "game/GameComponents.h"
#include "platform/scene/Template.h"
#include "platform/settings/LogCapture.h"
#include "prototype/LevelCreator.h"
#include "support/EngineFixture.h"

namespace {

using platform::Vec3;
using prototype_test::ScriptedDraws;

constexpr const char* kFarBehind = "LaneWatchingFarBehind";
constexpr const char* kCamera = "LaneWatchingTheCamera";
constexpr float kPlain = 0.9f;  // a creator's first draw that leaves the platform plain

/// A platform of the lane: its template's name and where it stands.
struct Laid {
  std::string name;
  Vec3 position;
};

/// The game's platform templates under a small scene: a hero without a body, a camera rig and two generators that
/// wait, switched off, to be started one at a time: one watching a node far behind (so that it lays no more than
/// its first task), one watching the camera.
class LaneStage {
 public:
  LaneStage() : fixture(HOPWAY_ASSETS) {
    RegisterGameComponents(fixture.GetRegistry());
    platform::Resources& resources = fixture.GetEngine().GetResources();
    scene = platform::ParseTemplate("LaneTest", std::string(HOPWAY_TEST_DATA) + "/prototype/fixtures/LaneTest.json",
                                    fixture.GetRegistry(),
                                    [&](const std::string& path) { return resources.LoadTemplate(path); });
  }

  /// Switches on one generator, with scripted draws when given, and the night look when asked.
  LevelCreator& Start(const char* lane, ScriptedDraws* script = nullptr, bool isDarkTheme = false) {
    for (platform::NodeDef& node : scene->Root().children) {
      if (auto* creator = node.FindComponent("LevelCreator")) creator->Set("isDarkTheme", isDarkTheme);
    }
    built = &fixture.EmptyScene();
    built->Build(*scene);
    platform::Node& node = *built->Root().Child(lane);
    LevelCreator& creator = *node.GetComponent<LevelCreator>();
    if (script) creator.SetDraws(script->Draws());
    node.SetActive(true);
    return creator;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) fixture.Frame(Scene());
  }

  platform::Scene& Scene() { return *built; }
  ::Hero& Hero() { return *built->FindComponent<::Hero>(); }
  CameraController& Camera() { return *Scene().FindComponent<CameraController>(); }
  platform::Material Material(const char* path) { return *fixture.GetEngine().GetMaterials().Load(path); }

  /// The platforms under a generator, in the order they were laid.
  std::vector<Laid> Lane(const char* lane) {
    std::vector<Laid> laid;
    const platform::Node& node = *Scene().Root().Child(lane);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
      laid.push_back({node.ChildAt(i).Name(), node.ChildAt(i).Position()});
    }
    return laid;
  }

 private:
  testing_support::EngineFixture fixture;
  std::shared_ptr<platform::Template> scene;
  platform::Scene* built = nullptr;
};

TEST(LevelCreatorTest, WhenCreatedItPutsTheHeroOverTheMiddleAndLaysThePlainFirstPlatformAndTheNext) {
  LaneStage stage;
  ScriptedDraws script({0.9f, kPlain}, {0});
  stage.Start(kFarBehind, &script);
  EXPECT_EQ(stage.Hero().Position(), (Vec3{7, 20, -5}));
  const std::vector<Laid> lane = stage.Lane(kFarBehind);
  ASSERT_EQ(lane.size(), 2u);
  EXPECT_EQ(lane[0].name, "platform_clear");
  EXPECT_EQ(lane[0].position, (Vec3{7, 18, -5}));
  EXPECT_EQ(lane[1].position, (Vec3{12, 18, 0}));  // the lane task's first step runs at once
}

TEST(LevelCreatorTest, AtABoundTheLaneStepsBackToTheMiddleWithTheBoundsSideAndTheTaskEnds) {
  struct Case {
    float sideDraw;
    float boundX;
    const char* back;  // a mutation of one flag, unshuffled: the flag of the side the creator is told
  };
  for (const Case& each : {Case{0.9f, 12, "platform_right"}, {0.5f, 2, "platform_left"}}) {
    SCOPED_TRACE(each.back);
    LaneStage stage;
    ScriptedDraws script({each.sideDraw, kPlain, 0.1f, 0.75f}, {0});
    stage.Start(kFarBehind, &script);
    stage.Frames(30);
    const std::vector<Laid> lane = stage.Lane(kFarBehind);
    ASSERT_EQ(lane.size(), 3u);
    EXPECT_EQ(lane[1].position, (Vec3{each.boundX, 18, 0}));
    EXPECT_EQ(lane[2].name, each.back);
    EXPECT_EQ(lane[2].position, (Vec3{7, 18, 5}));
  }
}

TEST(LevelCreatorTest, WithoutATargetTheLaneKeepsAheadOfTheCameraNotOfTheHero) {
  LaneStage stage;
  stage.Start(kCamera);
  const auto ahead = [&] { return stage.Lane(kCamera).back().position.z + 5 - stage.Camera().Position().z; };
  for (const float cameraZ : {-26.0f, 400.0f}) {
    SCOPED_TRACE(cameraZ);
    const Vec3 camera = stage.Camera().Position();
    stage.Camera().SetPosition({camera.x, camera.y, cameraZ});
    stage.Frames(120);
    // A task a frame while the end is within 160 of the camera; the last one may lay one more at a bound.
    EXPECT_GT(ahead(), 160);
    EXPECT_LE(ahead(), 170);
  }
  EXPECT_EQ(stage.Hero().Position().z, -5);

  // However the tasks interleave, each platform is one hop from the one before, within the band.
  const std::vector<Laid> lane = stage.Lane(kCamera);
  for (std::size_t i = 1; i < lane.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::abs(lane[i].position.x - lane[i - 1].position.x), 5);
    EXPECT_EQ(lane[i].position.z - lane[i - 1].position.z, 5);
    EXPECT_EQ(lane[i].position.y, 18);
    EXPECT_GE(lane[i].position.x, 2);
    EXPECT_LE(lane[i].position.x, 12);
  }
}

TEST(LevelCreatorTest, ALaneByNightKeepsItsLookOverTheThemeGivenBeforeTheFirstFrameAndSetDayThemeSwitchesIt) {
  LaneStage stage;
  ScriptedDraws script({0.9f, kPlain}, {0});
  LevelCreator& creator = stage.Start(kFarBehind, &script, true);
  std::vector<Platform*> platforms;
  stage.Scene().Root().GetComponentsInChildren(platforms);
  ASSERT_EQ(platforms.size(), 2u);
  const platform::Material night = stage.Material("materials/platform_night");
  const platform::Material day = stage.Material("materials/platform_day");
  for (Platform* platform : platforms) EXPECT_EQ(*platform->Material(), night);

  for (Platform* platform : platforms) platform->SetDayTheme(true);  // as the interface does by day
  platform::testing::LogCapture log;
  stage.Frames(1);
  for (Platform* platform : platforms) EXPECT_EQ(*platform->Material(), night);

  creator.setDayTheme(true);
  for (Platform* platform : platforms) EXPECT_EQ(*platform->Material(), day);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].text, "LevelCreatorsetDayTheme - transform.childCount = 2");
}

}  // namespace
