/*
 * Lays platform templates on a stage, moves the hero or the camera, runs frames and then reads
 * back position, flags, materials, log lines and sounds. The order matters: the hero has to stand
 * in place before a platform's first frame, because its starting height is worked out from his z.
 * Mutation is random, so tests of it either repeat the lay many times and check loose bounds or
 * use a z where the chance is zero. Expected heights and times follow from a drop speed of 30
 * units a second.
 */
#include <gtest/gtest.h>

#include "actors/Platform.h"
#include "actors/platforms/PlatformStage.h"
#include "core/ColorUtils.h"
#include "core/Main.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/settings/LogCapture.h"

namespace {

using platform::Material;
using platform::Vec3;
using platforms_testing::PlatformStage;

const char* const kClear = "platforms/platform_clear";

class PlatformTest : public testing::Test {
 protected:
  // Returns a copy, so the tests compare materials by value and not by which object holds them.
  Material LoadMaterial(const char* path) { return *stage.Engine().GetMaterials().Load(path); }
  // The word "none" stands for silence, since back() on an empty list is undefined.
  std::string LastSound() {
    const auto& played = stage.Engine().GetAudio().Played();
    return played.empty() ? "none" : played.back().clip;
  }
  // Relies on the back sprite being a direct child of the platform's node; the template test below
  // checks that for the plain template used with it here.
  static platform::SpriteRenderer& AlphaBack(Platform& platform) {
    return *platform.GetNode().Child("alpha_back")->GetComponent<platform::SpriteRenderer>();
  }
  /// Lays platforms far along z, where the chance is highest, until one turns into the asked kind.
  Platform& MutatedPlatform(bool falling) {
    // Ends with this helper, so a capture that the caller opens afterwards holds just the caller's
    // own lines.
    platform::testing::LogCapture quiet;
    // Half the platforms mutate this far out and half of those are of the asked kind, so an
    // attempt succeeds one time in four. A hundred misses in a row have a chance of about 3 in
    // 10^13.
    for (int attempt = 0; attempt < 100; ++attempt) {
      Platform& platform = stage.Lay(kClear, {0, 0, 5000});
      platform.Mutate();
      if (platform.IsMutated && platform.IsFall == falling) return platform;
    }
    // ASSERT macros need a function that returns void, so this one throws, which GoogleTest
    // reports as a failure.
    throw std::runtime_error("no platform mutated in 100 attempts");
  }

  PlatformStage stage;
};

TEST_F(PlatformTest, DropInHeightDependsOnHowFarAheadOfTheHeroItIsLaid) {
  // Example for the near rule: z 139 with the hero at 70 is 69 ahead, and 69 / 2 + 30 = 64.5. For
  // z 100 with the hero at 200 it gives -100 / 2 + 30 = -20, so being behind the hero does not
  // count as being close to him.
  struct Case {
    float z, heroZ;
    float startY;  // height after the first-frame set-up
    bool dropsAtOnce;
  };
  const Case cases[] = {
      {65, 0, 0, false},                                                  // below z = 70 nothing drops in
      {70, 0, 8, false},                                                  // 70 ahead is far: it waits at 8 until seen
      {140, 70, 8, false},   {139, 70, 64.5f, true},                      // near: half the distance plus 30
      {110, 60, 55, true},   {75, 70, 32.5f, true},  {74, 70, 0, false},  // closer than 5 to the hero: laid in place
      {100, 200, -20, true},  // behind the hero the same rule gives a height below the laid place
  };
  std::vector<Platform*> laid;
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "z " << each.z << ", hero z " << each.heroZ);
    // At x = -100 the hero stays clear of the platforms, which are laid from x = 0 to 70.
    stage.PlaceHero({-100, 0, each.heroZ});
    Platform& platform = stage.Lay(kClear, {10.0f * laid.size(), 0, each.z});
    stage.Frame();
    // One frame is a sixtieth of a second, hence 30 / 60 = 0.5. A platform that starts at -20
    // rises, so it is expected at -19.5.
    const float step = each.startY > 0 ? -0.5f : 0.5f;  // 30 units a second toward the laid place
    EXPECT_NEAR(platform.Position().y, each.startY + (each.dropsAtOnce ? step : 0), 1e-4);
    laid.push_back(&platform);
  }
  // The longest drop, 64.5 units, takes 2.15 seconds, so every platform that drops at once has
  // arrived by then.
  stage.Run(3);
  for (std::size_t i = 0; i < laid.size(); ++i) {
    const Case& each = cases[i];
    // The exact comparison also proves that a drop stops on the laid place without overshooting,
    // and that the waiting platforms still hang at 8.
    EXPECT_EQ(laid[i]->Position(), (Vec3{10.0f * i, each.dropsAtOnce ? 0 : each.startY, each.z})) << "z " << each.z;
  }
}

TEST_F(PlatformTest, AFarPlatformDropsAtThirtyUnitsASecondOnceItComesIntoView) {
  Platform& platform = stage.Lay(kClear, {0, 0, 80});
  stage.Run(1);
  EXPECT_EQ(platform.Position(), (Vec3{0, 8, 80}));
  // Up to here the platform has waited a full second without moving; being seen is what releases
  // it.
  stage.CameraNode().SetActive(true);
  stage.Frame();  // seen at the end of this frame
  stage.Frame();
  EXPECT_NEAR(platform.Position().y, 7.5f, 1e-4);
  // The remaining 7.5 units take 0.25 seconds.
  stage.Run(0.3);
  EXPECT_EQ(platform.Position(), (Vec3{0, 0, 80}));
}

TEST_F(PlatformTest, OutOfViewOnlyAPlatformTheHeroHasPassedIsRemoved) {
  stage.PlaceHero({-100, 0, 30});
  // Handles are kept in place of pointers because a removed node can still be asked whether it
  // exists.
  const platform::Handle<platform::Node> passed = &stage.Lay(kClear, {0, 0, 20}).GetNode();
  const platform::Handle<platform::Node> beside = &stage.Lay(kClear, {5, 0, 30}).GetNode();  // at the hero's z
  const platform::Handle<platform::Node> ahead = &stage.Lay(kClear, {0, 0, 40}).GetNode();
  // The platforms come into view first, so that the camera's move below takes them out of it
  // again.
  stage.CameraNode().SetActive(true);
  stage.Run(0.1);
  stage.CameraNode().SetPosition({0, 10, 60});  // all are behind the camera now
  stage.Run(0.1);
  EXPECT_FALSE(passed.Exists());
  // The comparison with the hero's z is strict: a platform level with him at 30 stays, the one at
  // 20 goes.
  EXPECT_TRUE(beside.Exists());
  EXPECT_TRUE(ahead.Exists());
}

TEST_F(PlatformTest, MutationChanceGrowsEveryThreeHundredUnitsUpToOneHalf) {
  // The chance is 0.2 plus 0.1 for each full 300 units, capped at 0.5: z 299 has no full step, z
  // 600 has two and gives 0.4. Negative z lowers it in the same steps, down to 0 at -600.
  const std::pair<float, const char*> cases[] = {
      {0, "mutation = 0.2"},   {299, "mutation = 0.2"},  {300, "mutation = 0.3"},  {600, "mutation = 0.4"},
      {900, "mutation = 0.5"}, {5000, "mutation = 0.5"}, {-300, "mutation = 0.1"}, {-600, "mutation = 0"},
  };
  for (const auto& [z, line] : cases) {
    // A new capture for each case, so that the single line found belongs to this call of Mutate.
    platform::testing::LogCapture log;
    stage.Lay(kClear, {0, 0, z}).Mutate();
    ASSERT_EQ(log.Lines().size(), 1u) << "z " << z;
    EXPECT_EQ(log.Lines()[0].text, line);
  }
}

TEST_F(PlatformTest, AMutationMakesAFallingOrALyingPlatformWithMaterialAndColourOfItsKind) {
  const Material fall = LoadMaterial("Materials/fall");
  const Material lie = LoadMaterial("Materials/lie");
  // At z = 1200 the chance is at its cap, so 200 lays should give about 100 unchanged, 50 falling
  // and 50 lying. The bounds at the end leave 20 to 30 either way for luck.
  int falling = 0, lying = 0, unchanged = 0;
  platform::testing::LogCapture quiet;
  for (int i = 0; i < 200; ++i) {
    Platform& platform = stage.Lay(kClear, {0, 0, 1200});
    platform.Mutate();
    if (!platform.IsMutated) {
      ++unchanged;
      EXPECT_FALSE(platform.IsFall || platform.IsLie);
      continue;
    }
    // Two unequal flags mean that exactly one is set, so a mutation never makes a platform that
    // both falls and lies.
    EXPECT_NE(platform.IsFall, platform.IsLie);
    const Material& kind = platform.IsFall ? fall : lie;
    // Stops the test here if the slots are missing, as the next lines index both.
    ASSERT_EQ(platform.Materials().size(), 2u);
    EXPECT_EQ(*platform.Materials()[0], kind);
    EXPECT_EQ(*platform.Materials()[1], kind);
    EXPECT_EQ(AlphaBack(platform).GetColor(),
              platform.IsFall ? ColorUtils::GetColorRed() : ColorUtils::GetColorOrange());
    ++(platform.IsFall ? falling : lying);
  }
  // One in two mutates at z = 1200, and of those one in two falls.
  EXPECT_GT(falling, 30);
  EXPECT_GT(lying, 30);
  EXPECT_GT(unchanged, 70);
  EXPECT_LT(unchanged, 130);
}

TEST_F(PlatformTest, APlatformMutatesOnceAndNeverWithoutAChance) {
  Platform& mutated = MutatedPlatform(true);
  platform::testing::LogCapture log;
  // A mutated platform returns before it writes the chance to the log, so the log must stay empty
  // as well as the kind unchanged.
  for (int i = 0; i < 20; ++i) mutated.Mutate();
  EXPECT_TRUE(mutated.IsFall);
  EXPECT_TRUE(log.Lines().empty());

  for (int i = 0; i < 50; ++i) {
    Platform& platform = stage.Lay(kClear, {0, 0, -600});
    platform.Mutate();
    platform.Mutate();  // a platform left unchanged may try again
    EXPECT_FALSE(platform.IsMutated || platform.IsFall || platform.IsLie);
  }
}

TEST_F(PlatformTest, ASavePlatformNeverMutates) {
  for (int i = 0; i < 20; ++i) {
    // An ordinary platform would come through 20 such tries unchanged only about once in a million
    // runs.
    Platform& save = stage.Lay("platforms/platform_save", {0, 0, 5000});  // a chance of one half
    save.Mutate();
    EXPECT_FALSE(save.IsFall || save.IsLie || save.IsMutated);
    EXPECT_TRUE(save.IsSave);
  }
}

TEST_F(PlatformTest, EveryPlatformTemplateCarriesTheFlagsItsNameSaysAndThePartsAPlatformNeeds) {
  const char* const names[] = {
      "clear",
      "left",
      "right",
      "lie",
      "left_lie",
      "right_lie",
      "fall",
      "left_fall",
      "right_fall",
      "lie_fall",
      "left_lie_fall",
      "right_lie_fall",
      "error",
      "left_error",
      "right_error",
      "lie_error",
      "left_lie_error",
      "right_lie_error",
      "fall_error",
      "left_fall_error",
      "right_fall_error",
  };
  for (const std::string name : names) {
    SCOPED_TRACE(name);
    // Underscores around both strings make this a match of whole words: "_left_lie_fall_" contains
    // "_lie_" and "_fall_", while "_clear_" contains neither.
    const auto has = [&](const std::string& word) {
      return ("_" + name + "_").find("_" + word + "_") != std::string::npos;
    };
    Platform& platform = stage.Lay("platforms/platform_" + name, {0, 0, 0});
    EXPECT_EQ(platform.IsFall, has("fall"));
    EXPECT_EQ(platform.IsLie, has("lie"));
    EXPECT_FALSE(platform.IsSave);
    platform::Node& node = platform.GetNode();
    EXPECT_NE(node.GetComponent<platform::BoxCollider>(), nullptr);
    EXPECT_NE(platform.GetAnimator(), nullptr);
    ASSERT_NE(platform.GetRenderer(), nullptr);
    EXPECT_EQ(platform.Materials().size(), 2u);
    ASSERT_NE(node.Child("alpha_back"), nullptr);
    EXPECT_NE(node.Child("alpha_back")->GetComponent<platform::SpriteRenderer>(), nullptr);
    // Both theme materials, so that the theme switch reaches every platform; a falling or lying one keeps its
    // pattern by night too.
    platform.SetDayTheme(false);
    // Falling is asked first, so a template with both flags is expected to wear the falling
    // material.
    const char* night = platform.IsFall  ? "materials/fall_night"
                        : platform.IsLie ? "materials/lie_night"
                                         : "materials/platform_night";
    EXPECT_EQ(*platform.Materials()[0], LoadMaterial(night));
    // Just the pattern is compared with the day material, since the rest of the night material may
    // differ.
    EXPECT_EQ(platform.Materials()[0]->pattern, LoadMaterial(platform.IsFall  ? "materials/fall"
                                                             : platform.IsLie ? "materials/lie"
                                                                              : "materials/platform_day")
                                                    .pattern);
  }
}

TEST_F(PlatformTest, FallingAndLyingTemplatesCountAsMutatedFromTheirFirstFrame) {
  for (const char* path : {"platforms/platform_fall", "platforms/platform_right_lie", "platforms/platform_lie_fall"}) {
    SCOPED_TRACE(path);
    Platform& platform = stage.Lay(path, {0, 0, 5000});
    EXPECT_FALSE(platform.IsMutated);  // a block mutating before that frame may still change it
    // The set-up in the first frame marks the platform as mutated, which closes it to later calls
    // of Mutate.
    stage.Frame();
    EXPECT_TRUE(platform.IsMutated);
  }
  EXPECT_FALSE(stage.Lay(kClear, {0, 0, 0}).IsMutated);
}

TEST_F(PlatformTest, TheThemePutsTheDayOrNightMaterialIntoSlotZero) {
  const Material day = LoadMaterial("materials/platform_day");
  const Material night = LoadMaterial("materials/platform_night");
  const Material side = LoadMaterial("materials/platform_side");
  Platform& plain = stage.Lay(kClear, {0, 0, 0});
  plain.SetDayTheme(false);
  EXPECT_EQ(*plain.Materials()[0], night);
  EXPECT_EQ(*plain.Materials()[1], side);
  plain.SetDayTheme(true);
  EXPECT_EQ(*plain.Materials()[0], day);

  // A mutated platform keeps its ordinary night look and shows its kind on slot 1 and on the back sprite.
  Platform& lying = MutatedPlatform(false);
  lying.SetDayTheme(false);
  EXPECT_EQ(*lying.Materials()[0], night);
  EXPECT_EQ(*lying.Materials()[1], LoadMaterial("Materials/lie"));
  EXPECT_EQ(AlphaBack(lying).GetColor(), ColorUtils::GetColorOrange());
  lying.SetDayTheme(true);
  // By day slot 0 goes back to the material of the kind, not to the plain day material.
  EXPECT_EQ(*lying.Materials()[0], LoadMaterial("Materials/lie"));
}

TEST_F(PlatformTest, EveryLandingIsReportedAndASavePlatformSaves) {
  Platform& plain = stage.Lay(kClear, {5, 0, 10});
  Platform& save = stage.Lay("platforms/platform_save", {25, 0, 10});
  // The plain platform comes first because the count of saves runs on: it must still be 0 after
  // that landing and 1 after the next.
  for (Platform* platform : {&plain, &save}) {
    const Vec3 centre = platform->Position();
    stage.PlaceHero({centre.x + 0.6f, 2, centre.z + 0.3f}, true);
    stage.Run(0.5);
    EXPECT_EQ(stage.World().landings.back(), platform);
    EXPECT_EQ(platform->GetAnimator()->GetInteger("state"), 1);
    EXPECT_TRUE(stage.GetHero().IsGrounded);
    EXPECT_EQ(stage.World().saves, platform == &save ? 1 : 0);
    EXPECT_EQ(LastSound(), platform == &save ? "Sounds/platform_save" : "Sounds/platform_default");
  }
  EXPECT_EQ(stage.World().landings.size(), 2u);
  EXPECT_TRUE(Main::Instance()->GetVibration()->Requested().empty());  // only a falling platform buzzes
}

// Runs the same fall twice, with the save flag off and on, to show that saving does not alter the
// fall.
class FallingPlatformTest : public PlatformTest, public testing::WithParamInterface<bool> {};

TEST_P(FallingPlatformTest, DropsAfterTheWaitTakingTheJumpOfAHeroStillOnIt) {
  const bool isSave = GetParam();
  Platform& platform = stage.Lay("platforms/platform_fall", {0, 0, 0});
  platform.IsSave = isSave;
  const platform::Handle<platform::Node> node = &platform.GetNode();
  // Switched on before the landing, as the buzz is requested when the hero touches down.
  Main::Instance()->GetGameSettings()->SetVibration(true);
  stage.PlaceHero({0, 1.2f, 0}, true);
  while (stage.World().landings.empty() && stage.Scene().Time() < 1) stage.Frame();
  // Also catches the loop above giving up after one second without a landing.
  ASSERT_EQ(stage.World().landings.size(), 1u);
  EXPECT_EQ(stage.World().saves, isSave ? 1 : 0);
  EXPECT_EQ(Main::Instance()->GetVibration()->Requested(), std::vector<int>{40});
  EXPECT_EQ(LastSound(), isSave ? "Sounds/platform_save" : "Sounds/platform_default");

  // Stops 0.05 seconds before the wait ends; the run of 0.1 below then ends 0.05 seconds after it.
  stage.Run(Platform::TIME_PLATFORM_WAIT - 0.05);
  EXPECT_EQ(platform.Position(), (Vec3{0, 0, 0}));
  EXPECT_TRUE(stage.GetHero().CanJump);
  stage.Run(0.1);
  EXPECT_LT(platform.Position().y, 0);
  EXPECT_FALSE(stage.GetHero().CanJump);

  // The time to removal counts from the start of the fall, already 0.05 seconds old, so this stops
  // 0.05 seconds short of it.
  stage.Run(Platform::TIME_PLATFORM_DESTROY - 0.1);
  EXPECT_TRUE(node.Exists());
  stage.Run(0.1);
  EXPECT_FALSE(node.Exists());
}

INSTANTIATE_TEST_SUITE_P(PlainAndSave, FallingPlatformTest, testing::Bool());

}  // namespace
