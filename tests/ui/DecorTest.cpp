/*
 * Drives a small canvas scene in fixed steps and reads the outcome from its nodes: cloud
 * positions, the star's angle and the texts the two views write. Since each step has an exact
 * length, distances, angles and frame rates can be worked out in advance. The frame-rate tests
 * also count one particular log line through a log sink; those for a slow rate clear the count
 * once the smoothed rate has settled.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>

#include "game/GameComponents.h"
#include "platform/Log.h"
#include "platform/input/InputEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "ui/InterfaceFixture.h"
#include "ui/TextViewFPS.h"
#include "ui/TextViewScore.h"

namespace ui_test {
namespace {

/// Clouds, a star and the two text views on a plain canvas, driven frame by frame.
class DecorTest : public testing::Test {
 protected:
  DecorTest() {
    RegisterGameComponents(fixture.GetRegistry());
    engine.SetScreenSize(1080, 1920);
    engine.SetFrameRateShown(true);  // the rate is written only where the player can see it
    engine.LoadScene("DecorTest");
    platform::Log::SetSink([this](std::string_view, std::string_view line) {
      if (line == "Low FPS << 56") ++slowFrames;
    });
  }
  // The sink captures this, so it has to go before the object does. The destructor body runs ahead
  // of the members' destruction, so lines logged while the engine shuts down do not reach the
  // counter.
  ~DecorTest() override { platform::Log::SetSink({}); }

  void Frame(int count = 1, float seconds = 1.0f / 60) {
    for (int i = 0; i < count; ++i) engine.Frame(seconds);
  }
  platform::Node& NodeAt(const std::string& name) { return *engine.CurrentScene().Root().Find("Canvas/" + name); }
  float X(const std::string& cloud) {
    return NodeAt(cloud).GetComponent<platform::RectTransform>()->AnchoredPosition().x;
  }
  std::string Text(const std::string& name) { return NodeAt(name).GetComponent<platform::Text>()->GetText(); }
  // Needs a rate already written: std::stof throws on an empty text.
  float ShownRate() { return std::stof(Text("FPS")); }

  testing_support::EngineFixture fixture{InterfaceDataFolder()};
  platform::Engine& engine = fixture.GetEngine();
  int slowFrames = 0;
};

TEST_F(DecorTest, ACloudJumpsToTheFarEndOfItsBandOnceItReachesTheEndAhead) {
  struct Case {
    const char* cloud;
    float direction, wrapsTo;
    int frame = 0;
    float landed = 0;
  };
  // Rectangles 400 wide: bands of ±100, or ±200 at twice the scale. From 5 units short of the end at 10 units a
  // second, the end is reached after half a second of game time.
  Case cases[] = {{"Right", 1, -100}, {"Left", -1, 100}, {"Wide", 1, -200}};
  for (int frame = 1; frame <= 60; ++frame) {
    float before[std::size(cases)];
    for (std::size_t i = 0; i < std::size(cases); ++i) before[i] = X(cases[i].cloud);
    Frame();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      Case& each = cases[i];
      // A step against the drift can only be the wrap: Right goes from about 100 to -100, a
      // difference of -200 times direction 1. The test for frame 0 keeps the first wrap only. The
      // landing is compared exactly below, so no overshoot may be carried over.
      if (each.frame == 0 && (X(each.cloud) - before[i]) * each.direction < 0) {
        each.frame = frame;
        each.landed = X(each.cloud);
      }
    }
  }
  for (const Case& each : cases) {
    SCOPED_TRACE(each.cloud);
    EXPECT_EQ(each.landed, each.wrapsTo);
    EXPECT_NEAR(each.frame, 30, 1);
  }
}

TEST_F(DecorTest, OnlyTheEndAheadOfTheDriftWraps) {
  Frame(60);
  EXPECT_NEAR(X("RightPastTheBack"), -140, 0.01f);
  EXPECT_NEAR(X("LeftPastTheBack"), 140, 0.01f);
}

TEST_F(DecorTest, CloudsAndStarsStandStillWhileTheGameIsPaused) {
  Frame();
  const float right = X("Right");
  engine.SetTimeScale(0);
  Frame(60);
  EXPECT_FLOAT_EQ(X("Right"), right);
  // The one running frame gives 1/60 degree; the paused second would add a whole degree if the
  // star turned in real time.
  EXPECT_NEAR(NodeAt("Star").LocalEulerAngles().z, 1.0f / 60, 1e-4f);
}

TEST_F(DecorTest, AStarTurnsOneDegreeASecondAboutItsAxis) {
  Frame(120);
  EXPECT_NEAR(NodeAt("Star").LocalEulerAngles().z, 2, 1e-3f);
}

TEST_F(DecorTest, TheFrameRateViewSmoothsFromAHighStart) {
  Frame();
  EXPECT_NEAR(ShownRate(), 600, 0.01f);
  Frame(200);
  // The shown rate falls from 600 towards 60 without dipping under 56 on the way, hence no slow
  // frame.
  EXPECT_NEAR(ShownRate(), 60, 0.01f);
  EXPECT_EQ(slowFrames, 0);
  EXPECT_EQ(Text("FPS").find(','), std::string::npos);
}

TEST_F(DecorTest, ASteadySlowRateLogsEveryFrame) {
  Frame(200, 1.0f / 50);
  EXPECT_NEAR(ShownRate(), 50, 0.01f);
  // The frames before this let the smoothing settle; only the ten after it are counted, one line
  // each.
  slowFrames = 0;
  Frame(10, 1.0f / 50);
  EXPECT_EQ(slowFrames, 10);
}

TEST_F(DecorTest, TheRateIsMeasuredInGameTime) {
  engine.SetTimeScale(1.3f);
  Frame(200);
  // A frame lasts 1.3/60 s of game time, so the rate reads about 46.15, under the 56 of the log
  // line, though real frames still come 60 a second.
  EXPECT_NEAR(ShownRate(), 60 / 1.3f, 0.01f);
  slowFrames = 0;
  Frame(10);
  EXPECT_EQ(slowFrames, 10);
}

// A frame of no game time has no rate to show: the view keeps the last one, however long the pause.
TEST_F(DecorTest, WhilePausedTheShownRateHoldsAndNothingIsLogged) {
  Frame(200);
  const std::string before = Text("FPS");
  engine.SetTimeScale(0);
  Frame(600);
  EXPECT_EQ(Text("FPS"), before);
  EXPECT_EQ(slowFrames, 0);
  engine.SetTimeScale(1);
  // So few frames show that the paused ones left no trace in the smoothing.
  Frame(5);
  EXPECT_NEAR(ShownRate(), 60, 0.01f);
}

TEST_F(DecorTest, TheFrameRateIsShownOnlyWhenAskedAndF3SwitchesIt) {
  engine.SetFrameRateShown(false);
  const auto shown = [&] { return NodeAt("FPS").GetComponent<platform::Text>()->Enabled(); };
  Frame(200);
  EXPECT_FALSE(shown());
  EXPECT_EQ(Text("FPS"), "") << "a hidden view writes nothing";
  for (const bool expected : {true, false, true}) {
    engine.GetInput().HandleEvent(input_events::Key(SDL_KEYDOWN, SDL_SCANCODE_F3));
    engine.GetInput().HandleEvent(input_events::Key(SDL_KEYUP, SDL_SCANCODE_F3));
    Frame();
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(engine.FrameRateShown(), expected);
  }
  EXPECT_NEAR(ShownRate(), 60, 0.01f) << "measured while hidden, shown at once";
  engine.LoadScene("DecorTest");  // the choice outlives the scene
  // The reload takes effect at the end of the first frame, so the second is the new scene's first.
  Frame(2);
  EXPECT_TRUE(shown());
}

// A whole number gets neither point nor zeros, and 1.0f / 0.0f, infinity in IEEE arithmetic,
// prints as its sign.
TEST(TextViewFPSFormat, UpToSevenSignificantDigitsWithAPoint) {
  EXPECT_EQ(TextViewFPS::FormatRate(59.880239f), "59.88024");
  EXPECT_EQ(TextViewFPS::FormatRate(600), "600");
  EXPECT_EQ(TextViewFPS::FormatRate(1.0f / 0.0f), "\u221E");
}

TEST_F(DecorTest, TheScoreViewWritesTheScoreLinesTexts) {
  auto& view = *NodeAt("Score").GetComponent<TextViewScore>();
  view.UpdateProgress(0);
  EXPECT_EQ(Text("Score"), "0 %");
  view.UpdateScore(0);
  EXPECT_EQ(Text("Score"), "0");
  view.UpdateProgress(45);
  EXPECT_EQ(Text("Score"), "45 %");
}

}  // namespace
}  // namespace ui_test
