/*
 * Checks how a PlatformCreator turns draws and a direction into a platform name. Scripted draws
 * fix the path: the first value decides between plain and mutated, the second gives the number of
 * flags, and the integers give the order in which side, lie and fall are taken. The chosen flags
 * add up to a decimal code with one digit for each flag, which getPlatformName turns into a name.
 * The last test instantiates the named templates and compares their components with the code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ScriptedDraws.h"
#include "actors/Platform.h"
#include "game/GameComponents.h"
#include "prototype/PlatformCreator.h"
#include "support/EngineFixture.h"

namespace {

using prototype_test::ScriptedDraws;
using testing::ElementsAre;
using testing::Pair;

constexpr int LEFT = PlatformCreator::DIRECTION_LEFT;
constexpr int RIGHT = PlatformCreator::DIRECTION_RIGHT;
constexpr float ONE_FLAG = 0.75f;  // second draws above 1/2
constexpr float TWO_FLAGS = 0.3f;
constexpr float THREE_FLAGS = 0.2f;

/// The codes a creator can give for a direction and a number of flags, over every order the shuffle can take.
std::set<int> CodesOverEveryShuffle(int direction, float flagsDraw) {
  std::set<int> codes;
  // Three candidates, then two, then one make six orders; the last index can only be 0. The first
  // value, 0.1, is below the mutation chance of 0.6, so the creator goes on to draw flags.
  for (int first = 0; first < 3; ++first) {
    for (int second = 0; second < 2; ++second) {
      ScriptedDraws script({0.1f, flagsDraw}, {first, second, 0});
      codes.insert(PlatformCreator(3, script.Draws()).CreateMutationCode(direction));
    }
  }
  return codes;
}

TEST(PlatformCreatorTest, AFirstDrawUpToTheChanceMutatesAndAboveItLeavesThePlatformPlainWithoutMoreDraws) {
  struct Case {
    float draw;
    const char* name;
    std::size_t draws;
  };
  // 0.6f itself still mutates and 0.61f does not. Index 0 keeps the side flag in front and one
  // flag is taken, hence platform_left.
  for (const Case& each : {Case{0.6f, "platforms/platform_left", 2},
                           {0.61f, "platforms/platform_clear", 1},
                           {0.0f, "platforms/platform_left", 2},
                           {1.0f, "platforms/platform_clear", 1}}) {
    SCOPED_TRACE(each.draw);
    ScriptedDraws script({each.draw, ONE_FLAG}, {0});
    EXPECT_EQ(PlatformCreator(3, script.Draws()).createPlatform(LEFT), each.name);
    EXPECT_EQ(script.ValuesTaken(), each.draws);
  }
}

TEST(PlatformCreatorTest, TheShuffleDrawsAnIndexAmongTheCandidatesLeftEachTime) {
  ScriptedDraws script({0.1f, ONE_FLAG}, {0});
  PlatformCreator(3, script.Draws()).CreateMutationCode(RIGHT);
  // The upper end is exclusive. One flag is wanted, yet the candidates are drawn down to the last.
  EXPECT_THAT(script.Ranges(), ElementsAre(Pair(0, 3), Pair(0, 2), Pair(0, 1)));
}

TEST(PlatformCreatorTest, TheSecondDrawGivesTheNumberOfFlagsUpToTheMostAllowed) {
  struct Case {
    int maxMutations;
    float draw;
    int code;  // unshuffled to the right: the right flag, then lie, then fall
  };
  // With 3 at most, a draw of 0.125 would mean four flags, which is over the limit, and gives one
  // flag instead. With 5 at most, 0.05 lies between 1/32 and 1/16 and means five, but the three
  // candidates give 1110.
  const Case cases[] = {
      {3, 1.0f, 10},     {3, 0.51f, 10},  {3, 0.5f, 110},   {3, 0.26f, 110}, {3, 0.25f, 1110},
      {3, 0.126f, 1110}, {3, 0.125f, 10}, {3, 0.0f, 10},    {2, 0.3f, 110},  {2, 0.2f, 10},
      {1, 0.3f, 10},     {0, 0.3f, 10},   {5, 0.05f, 1110},  // more flags than candidates: each one once
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.maxMutations << " at most, draw " << each.draw);
    ScriptedDraws script({0.1f, each.draw}, {0});
    EXPECT_EQ(PlatformCreator(each.maxMutations, script.Draws()).CreateMutationCode(RIGHT), each.code);
  }
}

TEST(PlatformCreatorTest, ADirectionGivesItsOwnSideOnlyAndNeverTheErrorFlag) {
  EXPECT_EQ(CodesOverEveryShuffle(LEFT, ONE_FLAG), (std::set<int>{1, 100, 1000}));
  EXPECT_EQ(CodesOverEveryShuffle(LEFT, THREE_FLAGS), (std::set<int>{1101}));
  EXPECT_EQ(CodesOverEveryShuffle(RIGHT, TWO_FLAGS), (std::set<int>{110, 1010, 1100}));
  EXPECT_EQ(CodesOverEveryShuffle(RIGHT, THREE_FLAGS), (std::set<int>{1110}));
  EXPECT_EQ(CodesOverEveryShuffle(0, ONE_FLAG), (std::set<int>{10, 100, 1000}));  // any other direction: right
}

TEST(PlatformCreatorTest, EachNamedCodeNamesItsFlagsAndAnyOtherCodeThePlainPlatform) {
  EXPECT_EQ(PlatformCreator::getPlatformName(10000), "platforms/platform_error");
  // A digit other than 0 or 1, a negative number and both sides at once have no name of their own.
  EXPECT_EQ(PlatformCreator::getPlatformName(5), "platforms/platform_clear");
  EXPECT_EQ(PlatformCreator::getPlatformName(-1), "platforms/platform_clear");
  EXPECT_EQ(PlatformCreator::getPlatformName(11111), "platforms/platform_clear");
  std::set<int> codes;
  for (const auto& [code, name] : PlatformCreator::kNamedCodes) {
    SCOPED_TRACE(code);
    codes.insert(code);
    // The name is the flags' words, in the order side, lie, fall, error.
    std::string words;
    for (const auto& [flag, word] : {std::pair{PlatformCreator::MUTATION_LEFT, "_left"},
                                     {PlatformCreator::MUTATION_RIGHT, "_right"},
                                     {PlatformCreator::MUTATION_LIE, "_lie"},
                                     {PlatformCreator::MUTATION_FALL, "_fall"},
                                     {PlatformCreator::MUTATION_ERROR, "_error"}}) {
      // Picks out one decimal digit: 1101 has a 1 in the places of left, lie and fall and a 0 for
      // right, which gives "_left_lie_fall".
      if (code / flag % 10 == 1) words += word;
    }
    EXPECT_EQ(PlatformCreator::getPlatformName(code), "platforms/platform" + (words.empty() ? "_clear" : words));
    EXPECT_EQ(PlatformCreator::getPlatformName(code), name);
  }
  EXPECT_EQ(codes.size(), 21u);
}

TEST(PlatformCreatorTest, EveryNamedCodeIsARealPlatformTemplateOfItsKind) {
  testing_support::EngineFixture fixture(HOPWAY_ASSETS);
  RegisterGameComponents(fixture.GetRegistry());
  // Instantiate puts its nodes under this scene's root, so the scene must exist first.
  fixture.EmptyScene();
  for (const auto& [code, name] : PlatformCreator::kNamedCodes) {
    SCOPED_TRACE(name);
    const Platform* platform = fixture.Instantiate(name).GetComponent<Platform>();
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->IsLie, code / PlatformCreator::MUTATION_LIE % 10 == 1);
    EXPECT_EQ(platform->IsFall, code / PlatformCreator::MUTATION_FALL % 10 == 1);
    EXPECT_FALSE(platform->IsSave);
  }
}

}  // namespace
