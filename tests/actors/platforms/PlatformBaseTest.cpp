#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "actors/PlatformBase.h"
#include "actors/platforms/PlatformStage.h"
#include "core/ColorUtils.h"
#include "core/PlatformInfo.h"
#include "platform/Random.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using platform::Material;
using platform::Vec3;
using platforms_testing::PlatformStage;

// With both flags left out this makes a plain record, which does not reset the kind of a platform
// that already has one.
PlatformInfo Record(Vec3 position, bool isFall = false, bool isLie = false) {
  PlatformInfo info;
  info.Position = position;
  info.IsFall = isFall;
  info.IsLie = isLie;
  return info;
}

class PlatformBaseTest : public testing::Test {
 protected:
  /// A pooled platform as the endless world keeps one: made, deactivated by its block, then restored from a record.
  PlatformBase& Pooled(const PlatformInfo& info) {
    PlatformBase& platform = stage.Lay<PlatformBase>("platforms/platform_base", {});
    platform.SetIsActive(false);
    platform.Restore(info);
    return platform;
  }
  /// Restores in the next frame's task pass, as the endless world does: after the first-frame calls of that frame.
  void RestoreAsTheWorldDoes(PlatformBase& platform, const PlatformInfo& info) {
    // The lambda captures nothing and takes the record by value, because the coroutine continues
    // after this call has returned and a caller's temporary is gone by then. The platform is held
    // by reference and must outlive the wait.
    stage.World().StartTask([](PlatformBase& pooled, PlatformInfo record) -> platform::Task {
      co_await platform::NextFrame{};
      pooled.Restore(record);
    }(platform, info));
  }
  // Returns a copy, so looks are compared by content and not by address.
  Material LoadMaterial(const char* path) { return *stage.Engine().GetMaterials().Load(path); }
  static platform::BoxCollider& Collider(PlatformBase& platform) {
    return *platform.GetNode().GetComponent<platform::BoxCollider>();
  }
  static platform::Color BackColour(PlatformBase& platform) {
    return platform.GetNode().Child("alpha_back")->GetComponent<platform::SpriteRenderer>()->GetColor();
  }
  /// Drops the hero onto the platform and runs until it lands.
  void Touch(PlatformBase& platform) {
    const Vec3 centre = platform.Position();
    // The drop is off centre by 0.6 and 0.3, so a landing that snaps to the centre can be told
    // from one that does not. The wait below also ends at scene time 10, so a missed landing
    // cannot hang the test.
    stage.PlaceHero({centre.x + 0.6f, centre.y + 1.2f, centre.z + 0.3f}, true);
    while (!stage.GetHero().IsGrounded && stage.Scene().Time() < 10) stage.Frame();
  }

  PlatformStage stage;
};

TEST_F(PlatformBaseTest, OnlyAPlatformFirstActivatedFarAheadDropsInAndOnlyOnce) {
  // At x = -100 the hero is clear of the lane. Distance ahead is counted along z alone, so this
  // does not affect the drop-in.
  stage.PlaceHero({-100, 0, 0});
  PlatformBase& near = Pooled(Record({0, 0, 65}));
  PlatformBase& far = Pooled(Record({10, 0, 110}));
  stage.Run(1);
  EXPECT_EQ(near.Position(), (Vec3{0, 0, 65}));
  // Far ahead it waits up high until the hero is less than 70 behind it, then drops at 30 units a second.
  stage.PlaceHero({-100, 0, 40});
  stage.Run(1);
  // The gap is 110 - 40 = 70, which is not yet less than 70. Moving the hero to 40.5 makes it 69.5
  // and starts the drop.
  EXPECT_EQ(far.Position(), (Vec3{10, 50, 110}));
  stage.PlaceHero({-100, 0, 40.5f});
  stage.Frame();  // sets it off
  stage.Run(1);
  // One second at 30 units a second takes it from 50 to 20. A second more would reach -10, so the
  // next check also shows that it stops at its recorded height.
  EXPECT_NEAR(far.Position().y, 20, 1e-3);
  stage.Run(1);
  EXPECT_EQ(far.Position(), (Vec3{10, 0, 110}));
  EXPECT_EQ(near.Position(), (Vec3{0, 0, 65}));

  // Laid again far ahead, it stands in place at once: the drop-in is not replayed.
  far.Clear();
  // This is 259.5 ahead of the hero, far enough to be lifted if it were a first activation.
  far.Restore(Record({10, 0, 300}));
  stage.Run(0.5);
  EXPECT_EQ(far.Position(), (Vec3{10, 0, 300}));

  // Within 5 units of the hero it is laid in place.
  stage.PlaceHero({-100, 0, 200});
  // Only 4 ahead along z, although 120 away to the side.
  PlatformBase& beside = Pooled(Record({20, 0, 204}));
  stage.Run(1);
  EXPECT_EQ(beside.Position(), (Vec3{20, 0, 204}));
}

TEST_F(PlatformBaseTest, AtItsFirstFrameAPlatformGoesUpToFiftyUnlessBelowZSeventyOrWithinFiveUnitsOfTheHero) {
  struct Case {
    float z, heroZ;
    float startY;  // height after the first frame
  };
  const Case cases[] = {
      {65, 0, 0},                     // below z = 70 nothing drops in
      {70, 0, 50},                    // waits up high until the hero is less than 70 behind it
      {205, 200, 50},                 // exactly 5 ahead of the hero is not within 5
      {204, 200, 0},  {196, 200, 0},  // behind the hero alike
      {195, 200, 50},
  };
  float x = 0;
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "z " << each.z << ", hero z " << each.heroZ);
    stage.PlaceHero({-100, 0, each.heroZ});
    PlatformBase& platform = Pooled(Record({x += 10, 0, each.z}));
    stage.Frame();
    EXPECT_EQ(platform.Position(), (Vec3{x, each.startY, each.z}));
  }
}

TEST_F(PlatformBaseTest, ATouchedFallingPlatformDropsUnderGravityIsClearedOutOfViewAndComesBackStanding) {
  PlatformBase& platform = Pooled(Record({0, 0, 0}, true));
  // Looking straight down at it, the camera loses it once it has fallen 40 units.
  platform::Node& camera = stage.CameraNode();
  // From y = 10 a far clip of 50 reaches down to y = -40.
  camera.SetPosition({0, 10, 0});
  camera.SetLocalEulerAngles({90, 0, 0});
  camera.GetComponent<platform::Camera>()->SetFarClip(50);
  camera.SetActive(true);
  Touch(platform);
  const double touched = stage.Scene().Time();
  EXPECT_FALSE(stage.GetHero().IsInvertedJump);
  // Stops just short of the end of the wait, when no body may exist yet. The next 0.1 s crosses
  // that end.
  stage.Run(PlatformBase::TIME_PLATFORM_WAIT - 0.05);
  EXPECT_EQ(platform.Position(), (Vec3{0, 0, 0}));
  EXPECT_EQ(platform.GetRigidbody(), nullptr);
  stage.Run(0.1);
  EXPECT_FALSE(Collider(platform).Enabled());
  ASSERT_NE(platform.GetRigidbody(), nullptr);
  EXPECT_FALSE(stage.GetHero().CanJump);  // the hero stood on it too long
  stage.Run(0.2);
  // Free fall at 160 units/s² since the body was added, 0.55 s after the touch.
  const double falling = stage.Scene().Time() - touched - PlatformBase::TIME_PLATFORM_WAIT;
  // The distance fallen is half of 160 times the time squared, about 5 units after 0.25 s. The
  // wide tolerance leaves room for the physics advancing in steps.
  EXPECT_NEAR(platform.Position().y, -80 * falling * falling, 1.5);

  while (platform.GetNode().ActiveSelf() && stage.Scene().Time() < touched + 5) stage.Frame();
  ASSERT_FALSE(platform.GetNode().ActiveSelf()) << "still active at y = " << platform.Position().y;
  // Clearing has to undo the fall, with the collider back on and the body gone, or the next
  // restore would bring up a platform that sinks or cannot be landed on.
  EXPECT_TRUE(Collider(platform).Enabled());
  EXPECT_EQ(platform.GetNode().GetComponent<platform::RigidBody>(), nullptr);

  platform.Restore(Record({0, 0, 5}));
  // Longer than the wait before a fall, so a countdown left over from the earlier touch would show
  // here.
  stage.Run(1);
  EXPECT_TRUE(platform.GetNode().ActiveInHierarchy());
  EXPECT_EQ(platform.Position(), (Vec3{0, 0, 5}));
  EXPECT_TRUE(Collider(platform).Enabled());
  EXPECT_EQ(platform.GetNode().GetComponent<platform::RigidBody>(), nullptr);
  // A plain record leaves the kind as it was.
  EXPECT_TRUE(platform.IsFall);
}

TEST_F(PlatformBaseTest, ALandingPlaysItsOwnClipAndASavePlatformSavesWithoutReportingTheLanding) {
  PlatformBase& platform = Pooled(Record({0, 0, 0}, true));
  platform.IsSave = true;
  Main::Instance()->GetGameSettings()->SetVibration(true);
  Touch(platform);
  stage.Frame();
  EXPECT_EQ(stage.World().saves, 1);
  EXPECT_TRUE(stage.World().landings.empty());
  EXPECT_TRUE(Main::Instance()->GetVibration()->Requested().empty());
  EXPECT_EQ(platform.GetAnimator()->GetInteger("state"), 1);
  const auto& played = stage.Engine().GetAudio().Played();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].clip, PlatformBase::kClipPlatform);
  EXPECT_EQ(played[0].pitch, PlatformBase::kClipPitch);
  EXPECT_TRUE(played[0].oneShot);
  EXPECT_EQ(platform.LastTouchPosition(), (Vec3{0, 0, 0}));
}

TEST_F(PlatformBaseTest, ARecordOfAFallingOrLyingPlatformGivesTheLookOfItsKindAndAPlainOneKeepsIt) {
  const Material fall = LoadMaterial("Materials/fall");
  const Material lie = LoadMaterial("Materials/lie");
  const Material day = LoadMaterial("materials/platform_day");
  struct Case {
    bool isFall, isLie;
    const Material* look;
    platform::Color back;
  };
  const Case cases[] = {
      {true, false, &fall, ColorUtils::GetColorRed()},
      {false, true, &lie, ColorUtils::GetColorOrange()},
      {true, true, &fall, ColorUtils::GetColorRed()},  // falling wins
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "fall " << each.isFall << ", lie " << each.isLie);
    // Each case needs a new platform because a kind, once given, stays through later restores.
    PlatformBase& platform = Pooled(Record({0, 0, 0}));
    EXPECT_EQ(*platform.Materials()[0], day);
    EXPECT_FALSE(platform.IsMutated);
    platform.Clear();
    platform.Restore(Record({0, 0, 0}, each.isFall, each.isLie));
    EXPECT_TRUE(platform.IsMutated);
    EXPECT_EQ(platform.IsFall, each.isFall);
    // Exactly one flag may end up set. For the row with both, IsLie must come out false although
    // the record asked for it.
    EXPECT_EQ(platform.IsLie, !each.isFall);
    ASSERT_EQ(platform.Materials().size(), 2u);
    EXPECT_EQ(*platform.Materials()[0], *each.look);
    EXPECT_EQ(*platform.Materials()[1], *each.look);
    EXPECT_EQ(BackColour(platform), each.back);
    platform.Clear();
    platform.Restore(Record({5, 0, 5}));
    EXPECT_EQ(platform.IsFall, each.isFall);
    EXPECT_EQ(*platform.Materials()[0], *each.look);
  }
}

TEST_F(PlatformBaseTest, OutOfViewAPlatformStillAheadOfTheHeroIsKeptAndAPassedOneCleared) {
  stage.PlaceHero({-100, 0, 0});
  stage.CameraNode().SetLocalEulerAngles({20, 0, 0});
  stage.CameraNode().SetActive(true);
  // Restored where the camera sees it, seen there, then raised out of its view by its first frame.
  PlatformBase& ahead = Pooled(Record({0, 0, 100}));
  ahead.Clear();
  RestoreAsTheWorldDoes(ahead, Record({0, 0, 100}));
  PlatformBase& passed = Pooled(Record({0, 0, -5}));
  PlatformBase& beside = Pooled(Record({5, 0, 0}));  // at the hero's z: not ahead of it
  stage.Run(0.5);
  EXPECT_EQ(ahead.Position(), (Vec3{0, 50, 100}));
  for (PlatformBase* platform : {&ahead, &passed, &beside}) EXPECT_TRUE(platform->GetNode().ActiveSelf());
  stage.CameraNode().SetPosition({0, 10, 200});  // all behind the camera
  stage.Run(0.1);
  EXPECT_TRUE(ahead.GetNode().ActiveSelf());
  EXPECT_FALSE(passed.GetNode().ActiveSelf());
  EXPECT_FALSE(beside.GetNode().ActiveSelf());
}

TEST_F(PlatformBaseTest, TheHeroLandsOnAPooledPlatformAsOnALaidOne) {
  PlatformBase& lying = Pooled(Record({5, 0, 10}, false, true));
  Touch(lying);
  EXPECT_NEAR(stage.GetHero().Position().x, 5, 1e-3);
  EXPECT_NEAR(stage.GetHero().Position().z, 10, 1e-3);
  EXPECT_TRUE(stage.GetHero().IsInvertedJump);
  PlatformBase& plain = Pooled(Record({10, 0, 15}));
  // The wait in Touch ends as soon as this flag is true, so the one left by the first landing is
  // cleared first.
  stage.GetHero().IsGrounded = false;
  Touch(plain);
  EXPECT_FALSE(stage.GetHero().IsInvertedJump);
}

TEST_F(PlatformBaseTest, MutationTakesOnlyAFirstDrawAboveFourFifths) {
  struct Case {
    std::uint32_t seed;  // found by trying seeds in turn for the first draw below
    float firstDraw;
    bool turns;
  };
  const Case cases[] = {{12051547, 0.8f, false}, {18598809, std::nextafter(0.8f, 1.0f), true}};
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "first draw " << each.firstDraw);
    platform::Random probe(each.seed);
    ASSERT_EQ(probe.Value(), each.firstDraw);
    const bool falls = probe.Value() > 0.5f;
    PlatformBase& platform = Pooled(Record({0, 0, 0}));
    stage.Engine().GetRandom().Seed(each.seed);
    platform.Mutate();
    EXPECT_EQ(platform.IsMutated, each.turns);
    EXPECT_EQ(platform.IsFall, each.turns && falls);
    EXPECT_EQ(platform.IsLie, each.turns && !falls);
  }
}

TEST_F(PlatformBaseTest, MutationTurnsOneInFiveWhateverTheDistanceAndOnlyOnce) {
  const Material fall = LoadMaterial("Materials/fall");
  const Material lie = LoadMaterial("Materials/lie");
  int turned = 0;
  for (int i = 0; i < 400; ++i) {
    // Covers z from -1000 to 2990, so platforms behind, near and far ahead all get the same
    // chance.
    PlatformBase& platform = Pooled(Record({0, 0, -1000.0f + 10 * i}));
    platform.Mutate();
    if (!platform.IsMutated) {
      EXPECT_FALSE(platform.IsFall || platform.IsLie);
      continue;
    }
    ++turned;
    EXPECT_NE(platform.IsFall, platform.IsLie);
    EXPECT_EQ(*platform.Materials()[1], platform.IsFall ? fall : lie);
    const bool wasFalling = platform.IsFall;
    // With a one in five chance per call, ten more calls would very likely change some platforms
    // if a second turn were possible.
    for (int again = 0; again < 10; ++again) platform.Mutate();
    EXPECT_EQ(platform.IsFall, wasFalling);
  }
  // One in five of 400 is 80, with a standard deviation of 8. The limits lie 30 to either side, so
  // chance alone will rarely break them.
  EXPECT_GT(turned, 50);
  EXPECT_LT(turned, 110);
}

}  // namespace
