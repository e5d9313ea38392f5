/*
 * A vector goes out as JSON under an "Items" key and comes back equal, compact or indented, using
 * a local struct whose JSON mapping a macro generates; text of another shape throws LoadError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/LoadError.h"
#include "world/JsonHelper.h"

namespace {

struct Score {
  std::string name;
  int points = 0;
  bool operator==(const Score&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Score, name, points)

TEST(JsonHelperTest, AnArrayTravelsAsTheItemsOfAWrapper) {
  const std::vector<Score> scores{{"a", 1}, {"b", 2}};
  EXPECT_EQ(JsonHelper::ToJson(scores), R"({"Items":[{"name":"a","points":1},{"name":"b","points":2}]})");
  EXPECT_EQ(JsonHelper::ToJson(std::vector<Score>{}), R"({"Items":[]})");
  EXPECT_EQ(JsonHelper::FromJson<Score>(JsonHelper::ToJson(scores)), scores);
  EXPECT_EQ(JsonHelper::FromJson<Score>(JsonHelper::ToJson(scores, true)), scores);
  EXPECT_NE(JsonHelper::ToJson(scores, true).find('\n'), std::string::npos);
}

TEST(JsonHelperTest, TextThatIsNoWrapperIsAnError) {
  // The four texts fail at different depths: no JSON at all, an array without its wrapper, "Items"
  // holding an object, and an item whose name is a number.
  for (const char* text : {"", R"([{"name":"a","points":1}])", R"({"Items":{}})", R"({"Items":[{"name":1}]})"}) {
    EXPECT_THROW(JsonHelper::FromJson<Score>(text), platform::LoadError) << text;
  }
}

}  // namespace
