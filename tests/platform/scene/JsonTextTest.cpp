#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/JsonText.h"
#include "platform/scene/Template.h"

namespace {

using platform::FieldCodec;
using platform::Json;
using platform::ParseJsonText;

// The parser reads "-0" as the integer 0, which has no sign; the reader keeps it as -0.0 so that what is stored
// reads back bit for bit. Only that spelling changes: other numbers, and "-0" inside strings, are as written.
TEST(JsonTextTest, ANumberWrittenMinusZeroKeepsItsSignWhereverItStands) {
  const Json json = ParseJsonText(R"({"list": [1, -0, 2.5, -0.0, "-0", -0e0, 0, -0, -10], "-0": -0, "q": "a\"-0"})");
  struct Case {
    Json value;
    bool negativeZero;
  };
  const Json& list = json["list"];
  const Case cases[] = {
      {list[0], false}, {list[1], true},  {list[2], false}, {list[3], true},  {list[4], false},
      {list[5], true},  {list[6], false}, {list[7], true},  {list[8], false}, {json["-0"], true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].value.dump() + " at " + std::to_string(i));
    EXPECT_EQ(platform::IsNegativeZero(cases[i].value), cases[i].negativeZero);
  }
  EXPECT_EQ(list[4], "-0");
  EXPECT_EQ(json["q"], "a\"-0");
  EXPECT_TRUE(list[0].is_number_integer());
  EXPECT_EQ(list[8], -10);
}

TEST(JsonTextTest, MinusZeroReadsAsANegativeZeroFloatAndAsZeroWhereAWholeNumberIsWanted) {
  const Json minusZero = ParseJsonText("-0");
  EXPECT_TRUE(std::signbit(*FieldCodec<float>::Read(minusZero)));
  EXPECT_EQ(FieldCodec<int>::Read(minusZero), 0);
  const platform::ComponentRegistry registry;
  const auto parsed =
      platform::ParseTemplateText("Zero", "Zero.json", R"({"name": "Zero", "position": [-0, 0, 5]})", registry, {});
  const platform::Vec3 position = parsed->Root().position;
  EXPECT_TRUE(std::signbit(position.x));
  EXPECT_FALSE(std::signbit(position.y));
}

}  // namespace
