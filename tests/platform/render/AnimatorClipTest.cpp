/*
 * Checks how an Animator turns parameters and elapsed time into a state and a pose. A test sets an
 * integer, bool or trigger, runs frames, and reads back the state and the interpolated pose. A
 * transition is taken inside a frame and its clip already advances by that frame's time, so a
 * single frame of 0.1 s shows the clip at 0.1 s. Small test controllers come from the fixture
 * folder, while one test loads the game's own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/Animator.h"
#include "platform/scene/LoadError.h"
#include "support/EngineFixture.h"

using platform::Animator;
using testing::HasSubstr;

namespace {

class AnimatorClipTest : public testing::Test {
 protected:
  Animator& Door() { return Animated(scene, "animations/door"); }
  // Takes the scene as an argument because one test animates in a scene of a second engine. A
  // refused controller leaves here as a LoadError, with the new node already in the scene.
  static Animator& Animated(platform::Scene& where, const std::string& controller) {
    Animator& animator = where.Root().AddChild(controller).AddComponent<Animator>();
    animator.SetController(controller);
    return animator;
  }
  void Frames(int count, float seconds = 0.1f) {
    for (int i = 0; i < count; ++i) fixture.Frame(scene, seconds);
  }

  testing_support::EngineFixture fixture{std::filesystem::path(HOPWAY_TEST_DATA) / "platform/render/fixtures"};
  platform::Scene& scene = fixture.EmptyScene();
};

TEST_F(AnimatorClipTest, IntegerConditionPlaysTheClipOnceAndHoldsItsLastKey) {
  Animator& door = Door();
  Frames(3);
  EXPECT_EQ(door.CurrentState(), "Shut");
  EXPECT_TRUE(door.Pose().IsIdentity());

  door.SetInteger("state", 1);
  Frames(1);  // the transition is taken and the clip runs from 0 by this frame's time
  EXPECT_EQ(door.CurrentState(), "Open");
  // A fifth of the way from alpha 1 and offset 0 to the values held at the end, 0 and 2.
  EXPECT_NEAR(door.Pose().alpha, 0.8f, 1e-5f);
  EXPECT_NEAR(door.Pose().offset.y, 0.4f, 1e-5f);
  Frames(10);  // past the end: held, and the condition that still holds does not restart it
  EXPECT_EQ(door.CurrentState(), "Open");
  EXPECT_FLOAT_EQ(door.Pose().alpha, 0);
  EXPECT_FLOAT_EQ(door.Pose().offset.y, 2);
}

TEST_F(AnimatorClipTest, TriggerIsUsedUpAndRestartsItsClipFromAnyState) {
  Animator& door = Door();
  door.SetTrigger("poke");
  Frames(2);
  EXPECT_FALSE(door.IsTriggerSet("poke"));
  EXPECT_EQ(door.CurrentState(), "Wobble");
  EXPECT_NEAR(door.Pose().scale.x, 2, 1e-5f);  // at 0.2 s, the middle key

  door.SetTrigger("poke");  // fired again while playing: starts over
  // 0.1 s into the clip again, halfway from scale 1 to 2; without the restart it would be at 0.3
  // s.
  Frames(1);
  EXPECT_NEAR(door.Pose().scale.x, 1.5f, 1e-5f);

  Frames(10);  // played out: held at its last key
  EXPECT_TRUE(door.Pose().IsIdentity());
  door.SetTrigger("poke");  // and started over once more from there
  Frames(1);
  EXPECT_NEAR(door.Pose().scale.x, 1.5f, 1e-5f);
  // Reaching 2 shows that the trigger restarted the clip just once; if it were still set, the clip
  // would start over and show 1.5 again.
  Frames(1);
  EXPECT_NEAR(door.Pose().scale.x, 2, 1e-5f);
}

TEST_F(AnimatorClipTest, BoolConditionAndFirstMatchingTransitionWins) {
  Animator& door = Door();
  door.SetTrigger("poke");
  door.SetBool("lamp", true);
  Frames(1);
  EXPECT_EQ(door.CurrentState(), "Wobble");  // listed first; one transition a frame
  // The trigger is used up, so the lamp condition now gets its turn.
  Frames(1);
  EXPECT_EQ(door.CurrentState(), "Lit");
  Frames(3);
  EXPECT_EQ(door.CurrentState(), "Lit");
}

TEST_F(AnimatorClipTest, PausedGameHoldsTheClip) {
  Animator& door = Door();
  door.SetInteger("state", 1);
  Frames(1);
  // Frames still run but bring no game time, so the pose stays where 0.1 s put it.
  fixture.GetEngine().SetTimeScale(0);
  Frames(5);
  EXPECT_NEAR(door.Pose().alpha, 0.8f, 1e-5f);
}

TEST_F(AnimatorClipTest, WithoutControllerParametersStillWorkAndThePoseRests) {
  Animator& plain = scene.Root().AddChild("Plain").AddComponent<Animator>();
  plain.SetInteger("state", 1);
  Frames(2);
  EXPECT_EQ(plain.CurrentState(), "");
  EXPECT_TRUE(plain.Pose().IsIdentity());
}

TEST_F(AnimatorClipTest, GameControllersLoadAndReactToTheirParameters) {
  // A second engine that reads the game's assets; its scene has to be advanced through game.Frame,
  // as Frames() drives the test's own scene.
  testing_support::EngineFixture game{HOPWAY_ASSETS};
  platform::Scene& gameScene = game.EmptyScene();
  Animator& platform = Animated(gameScene, "animations/platform");
  Animator& transition = Animated(gameScene, "animations/transition");
  EXPECT_FLOAT_EQ(transition.Pose().alpha, 1);  // covers the screen until the opening plays
  platform.SetInteger("state", 1);
  transition.SetTrigger("start");
  game.Frame(gameScene, 0.05f);
  EXPECT_LT(platform.Pose().offset.y, 0);  // the landing dip
  EXPECT_LT(transition.Pose().alpha, 1);
  for (int i = 0; i < 12; ++i) game.Frame(gameScene, 0.05f);  // 0.65 s: both done
  EXPECT_TRUE(platform.Pose().IsIdentity());
  EXPECT_FLOAT_EQ(transition.Pose().alpha, 0);

  transition.SetTrigger("end");  // the closing fits in the 0.6 s before the scene reloads
  for (int i = 0; i < 12; ++i) game.Frame(gameScene, 0.05f);
  EXPECT_FLOAT_EQ(transition.Pose().alpha, 1);
}

TEST_F(AnimatorClipTest, BrokenControllersAreRefusedNamingFileAndProblem) {
  struct Case {
    const char* path;
    const char* says;
  };
  const Case cases[] = {
      {"animations/missing", "no animation controller \"animations/missing\""},
      {"animations/broken/not_json", "is not valid JSON"},
      {"animations/broken/no_states", "\"states\""},
      {"animations/broken/keys_out_of_order", "time order"},
      {"animations/broken/unknown_state", "no state \"B\""},
      {"animations/broken/two_conditions", "exactly one"},
      {"animations/broken/short_offset", "[x, y, z]"},
      {"animations/broken/unknown_member", "\"speed\""},
      {"animations/broken/integer_without_value", "\"equals\""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.path);
    try {
      Animated(scene, each.path);
      // Reached only if no exception came. ADD_FAILURE records that and goes on, so the remaining
      // cases still run.
      ADD_FAILURE() << "loaded";
    } catch (const platform::LoadError& error) {
      EXPECT_THAT(error.what(), HasSubstr(each.says));
      // A missing controller is reported by the path asked for, the others by their .json file as
      // well.
      if (std::string(each.path) != "animations/missing") {
        EXPECT_THAT(error.what(), HasSubstr(".json"));
      }
    }
  }
}

}  // namespace
