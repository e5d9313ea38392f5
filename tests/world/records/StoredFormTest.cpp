/*
 * The JSON text of block and level lists is pinned here: how floats are spelt, what absent or
 * unknown members turn into, and which texts are refused with which message. Several tests read
 * text with BlockListFromStoredForm and write the result with ToStoredForm, so records are
 * compared as text and a change to the writer shows up in the reading tests too. Text that cannot
 * be read throws LoadError, while a float that cannot be written throws invalid_argument. Expected
 * records and larger texts come from the shared fixtures.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/scene/LoadError.h"
#include "world/StoredForm.h"
#include "world/records/RecordFixtures.h"

namespace {

using records_testing::FixtureBlocks;
using records_testing::FixtureBlocksAsRead;
using records_testing::FixtureLevels;
using records_testing::FixtureText;

// Seven digits are kept when they read back as the same float. 1e7f has eight digits before the
// point, so its seven-digit form takes an exponent, but that form is exact and stays. In the last
// case the ninth digit is a zero, which is not written, so eight digits show.
TEST(StoredFormTest, FloatsTakeSevenDigitsUnlessOnlyNineReadBack) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {5, "5"},
      {-70, "-70"},
      {2.5f, "2.5"},
      {0, "0"},
      {-0.0f, "-0"},
      {0.3f, "0.3"},
      {123.456f, "123.456"},
      {1234567, "1234567"},
      {std::nextafter(0.1f, 1.0f), "0.100000009"},  // "0.1" reads back as the float below it
      {1234567.75f, "1234567.75"},                  // seven digits round it to 1234568
      {16777216, "16777216"},                       // seven digits would need an exponent and lose the last one
      {1e7f, "1e+07"},
      {-0.000123456789f, "-0.00012345679"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(StoredFloat(value), text) << value;
}

// What is written must read back, also at the ends of the float range: the largest float is written as
// "3.40282347e+38", which lies a little past it.
TEST(StoredFormTest, FloatsAtTheEndsOfTheRangeReadBackFromWhatIsWritten) {
  const auto read = BlockListFromStoredForm(FixtureText("largest_float.json"));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].Position, (platform::Vec3{FLT_MAX, -FLT_MAX, 0}));
  const std::string stored = ToStoredForm(read);
  EXPECT_EQ(stored, R"([{"CountPlaforms":0,"Distance":0,"Platforms":[],"Position":{"x":3.40282347e+38,)"
                    R"("y":-3.40282347e+38,"z":0}}])");
  // Reads the writer's own output. As a double, 3.40282347e+38 is greater than FLT_MAX (about
  // 3.40282346639e+38), but its nearest float is FLT_MAX. A range check that compared the double
  // directly would refuse it.
  EXPECT_EQ(ToStoredForm(BlockListFromStoredForm(stored)), stored);
}

// Found by the block list fuzz target (its crash, minimised, was the fixture's "-0.0"): a negative zero was written
// "-0", which read back without its sign. The reader keeps the sign of "-0" now, as of "-0.0", and a whole number
// written "-0" is 0.
TEST(StoredFormTest, NegativeZeroReadsBackBitForBitFromWhatIsWritten) {
  const std::vector<BlockInfo> read = BlockListFromStoredForm(FixtureText("negative_zero.json"));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].CountPlaforms, 0);
  // The sign bit is tested because -0.0f == 0.0f is true, so an equality check would miss a lost
  // sign.
  EXPECT_TRUE(std::signbit(read[0].Position.x));
  EXPECT_TRUE(std::signbit(read[0].Position.y));
  EXPECT_FALSE(std::signbit(read[0].Position.z));
  const std::string stored = ToStoredForm(read);
  EXPECT_EQ(stored, R"([{"CountPlaforms":0,"Distance":0,"Platforms":[],"Position":{"x":-0,"y":-0,"z":0}}])");
  const std::vector<BlockInfo> again = BlockListFromStoredForm(stored);
  // Compares bits for the same reason; this relies on Vec3 having no padding bytes.
  EXPECT_EQ(std::memcmp(&again[0].Position, &read[0].Position, sizeof(platform::Vec3)), 0);
  EXPECT_EQ(ToStoredForm(again), stored);
}

// JSON has no spelling for infinity or NaN, so the writer has to throw rather than put out text
// that no reader accepts.
TEST(StoredFormTest, NonFiniteFloatsAreRefused) {
  EXPECT_THROW(StoredFloat(INFINITY), std::invalid_argument);
  EXPECT_THROW(StoredFloat(NAN), std::invalid_argument);
}

// The third fixture block has no platform list at all, so this covers how an absent list is
// written. A round trip could not, as a block that was read always has a list.
TEST(StoredFormTest, RecordListsAreWrittenByteForByte) {
  EXPECT_EQ(ToStoredForm(FixtureBlocks()), FixtureText("blocks.json"));
  EXPECT_EQ(ToStoredForm(FixtureLevels()), FixtureText("levels.json"));
  EXPECT_EQ(ToStoredForm(std::vector<BlockInfo>{}), "[]");
  EXPECT_EQ(ToStoredForm(std::vector<LevelInfo>{}), "[]");
}

/// A block with the given text for its one platform.
std::string BlockWithPlatform(const std::string& platform) {
  // The argument is a whole object with its braces. Members stand in alphabetical order, as the
  // writer puts them out, because the result is compared as text.
  return R"([{"CountPlaforms":0,"Distance":0,"Platforms":[)" + platform + R"(],"Position":{"x":0,"y":0,"z":0}}])";
}

TEST(StoredFormTest, ReadingMatchesMembersByNameAndZeroesTheAbsentOnes) {
  // What a platform given as {} must turn into. A member added to the stored form needs its zero
  // value here, at its alphabetical place.
  const std::string zeroPlatform =
      R"({"DistanceScaleToMove":0,"IsFall":false,"IsLie":false,"IsMoveDown":false,"IsMoveLeft":false,)"
      R"("IsMoveRight":false,"IsMoveUp":false,"IsSave":false,"Position":{"x":0,"y":0,"z":0},"StepScaleX":0,)"
      R"("StepScaleZ":0})";
  // In the last case 1e1 reads as 10, the unknown q is skipped and the missing y becomes 0, which
  // gives x 10, y 0, z -5.
  const struct {
    const char* name;
    std::string text;
    std::string expected;  // the stored form of what is read
  } cases[] = {
      {"the stored form itself", FixtureText("blocks.json"), ToStoredForm(FixtureBlocksAsRead())},
      {"other member order, extra members, whitespace", FixtureText("blocks_reordered.json"),
       ToStoredForm(FixtureBlocksAsRead())},
      {"an empty list", " [ ] ", "[]"},
      {"an empty platform list", R"([{"Platforms":[]}])",
       R"([{"CountPlaforms":0,"Distance":0,"Platforms":[],"Position":{"x":0,"y":0,"z":0}}])"},
      {"absent members read as zero, not as the construction defaults", R"([{"Platforms":[{}]}])",
       BlockWithPlatform(zeroPlatform)},
      {"CountPlatforms is not CountPlaforms", R"([{"CountPlatforms":7,"Distance":35,"Platforms":[]}])",
       R"([{"CountPlaforms":0,"Distance":35,"Platforms":[],"Position":{"x":0,"y":0,"z":0}}])"},
      {"a partial position in another order", R"([{"Position":{"z":-5.0,"q":1,"x":1e1},"Platforms":[]}])",
       R"([{"CountPlaforms":0,"Distance":0,"Platforms":[],"Position":{"x":10,"y":0,"z":-5}}])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<BlockInfo> read;
    // The variable is declared outside because the macro runs its statement in a scope of its own.
    // A throw ends the test, so later cases do not run.
    ASSERT_NO_THROW(read = BlockListFromStoredForm(c.text));
    EXPECT_EQ(ToStoredForm(read), c.expected);
  }
}

TEST(StoredFormTest, ABlockWithoutPlatformsReadsWithAnEmptyList) {
  for (const char* text : {R"([{"Platforms":null}])", "[{}]"}) {
    const auto read = BlockListFromStoredForm(text);
    ASSERT_EQ(read.size(), 1u);
    // Has to be an assertion: using -> on an empty optional is undefined.
    ASSERT_TRUE(read[0].Platforms.has_value()) << text;
    EXPECT_TRUE(read[0].Platforms->empty()) << text;
  }
}

TEST(StoredFormTest, TextThatIsNoBlockListIsRefusedWithWhatAndWhere) {
  // Indices in the messages count from 0, so [1].Platforms[1] is the second platform of the second
  // block; the valid {} entries before it show that the position is really counted. 2147483648 is
  // one past the largest 32-bit int, and 18446744073709551615, the largest unsigned 64-bit value,
  // must not wrap to -1. 1e39 fits a double but not a float, so it gets the range message, whereas
  // 1e400 fails as JSON yet still names its member.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "not valid JSON"},
      {R"([{"CountPlaforms":3,}])", "not valid JSON"},
      {R"({"Items":[]})", "the text: expected an array, found object"},
      {"[5]", "[0]: expected an object, found 5"},
      {R"([{"CountPlaforms":"3"}])", R"([0].CountPlaforms: expected a 32-bit whole number, found "3")"},
      {R"([{"Distance":2.5}])", "[0].Distance: expected a 32-bit whole number, found 2.5"},
      {R"([{"Distance":2147483648}])", "[0].Distance: expected a 32-bit whole number, found 2147483648"},
      {R"([{"Distance":18446744073709551615}])", "[0].Distance: expected a 32-bit whole number"},
      {R"([{"Position":[0,18,-5]}])", "[0].Position: expected an object, found array"},
      {R"([{"Position":{"y":true}}])", "[0].Position.y: expected a number in the range of a 32-bit float, found true"},
      {R"([{"Position":{"x":1e39}}])", "[0].Position.x: expected a number in the range of a 32-bit float"},
      {R"([{"Position":{"x":1e400}}])", "[0].Position.x: not valid JSON: "},  // beyond a double, too
      {R"([{},{"Platforms":[{},{"StepScaleX":-1e999}]}])", "[1].Platforms[1].StepScaleX: not valid JSON"},
      {R"([{"Platforms":{}}])", "[0].Platforms: expected an array, found object"},
      {R"([{},{"Platforms":[{},{"IsFall":1}]}])", "[1].Platforms[1].IsFall: expected true or false, found 1"},
      {R"([{"Platforms":[{"StepScaleX":null}]}])",
       "[0].Platforms[0].StepScaleX: expected a 32-bit whole number, found null"},
  };
  for (const auto& [text, message] : cases) {
    try {
      BlockListFromStoredForm(text);
      ADD_FAILURE() << "read without error: " << text;
    } catch (const platform::LoadError& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
}

TEST(StoredFormTest, ListsPastTheBoundsAreRefusedBeforeAnyRecordIsRead) {
  // Builds blocks that each hold the same number of empty platforms: list(2, 1) gives
  // [{"Platforms":[{}]},{"Platforms":[{}]}].
  const auto list = [](std::size_t blocks, std::size_t platformsEach) {
    std::string platforms = "[";
    for (std::size_t i = 0; i < platformsEach; ++i) platforms += i ? ",{}" : "{}";
    std::string text = "[";
    for (std::size_t i = 0; i < blocks; ++i) text += std::string(i ? "," : "") + R"({"Platforms":)" + platforms + "]}";
    return text + "]";
  };
  // Both sides of each bound are tried. Platforms are counted over the whole list, not per block:
  // ten blocks of 10000 reach exactly 100000 and read, while two blocks of 50001 make 100002 and
  // are refused, though neither is too long by itself.
  const struct {
    std::string text;
    const char* message;  // empty: it reads
  } cases[] = {
      {list(kMaxBlocksInAList, 0), ""},
      {list(kMaxBlocksInAList + 1, 0), "more than 10000 blocks"},
      {list(10, kMaxPlatformsInAList / 10), ""},
      {list(1, kMaxPlatformsInAList + 1), "more than 100000 platforms"},
      {list(2, kMaxPlatformsInAList / 2 + 1), "more than 100000 platforms"},
  };
  for (const auto& [text, message] : cases) {
    // The length stands for the text in the trace, as these texts run to hundreds of thousands of
    // characters.
    SCOPED_TRACE(text.size());
    if (*message == '\0') {
      EXPECT_NO_THROW(BlockListFromStoredForm(text));
      continue;
    }
    try {
      BlockListFromStoredForm(text);
      ADD_FAILURE() << "read without error";
    } catch (const platform::LoadError& error) {
      // The whole message must match here, so these errors carry no position such as "[0]" in
      // front.
      EXPECT_STREQ(error.what(), message);
    }
  }
}

}  // namespace
