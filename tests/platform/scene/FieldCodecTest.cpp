/*
 * Checks which JSON values the int, float and colour codecs accept, and that a refused value reads
 * as an empty optional.
 */
#include <gtest/gtest.h>

#include "platform/scene/FieldCodec.h"

namespace {

using platform::FieldCodec;
using platform::Json;

TEST(FieldCodec, NumbersOutsideTheirTypeAreRefused) {
  struct Case {
    const char* json;
    bool isInt;
    bool isFloat;
  };
  // 2147483648 is one past the largest 32-bit int, so only the float takes it; 1e39 is past the
  // largest float, about 3.4e38, so neither does.
  const Case cases[] = {
      {"7", true, true},           {"-2147483648", true, true},
      {"2147483648", false, true}, {"18446744073709551615", false, true},
      {"2.5", false, true},        {"1e39", false, false},
      {"\"7\"", false, false},     {"true", false, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.json);
    const Json value = Json::parse(each.json);
    EXPECT_EQ(FieldCodec<int>::Read(value).has_value(), each.isInt);
    EXPECT_EQ(FieldCodec<float>::Read(value).has_value(), each.isFloat);
  }
}

TEST(FieldCodec, ColoursReadFromHexOrChannels) {
  // Six hex digits leave alpha at 1.
  EXPECT_EQ(FieldCodec<platform::Color>::Read(Json("#FF0000")), (platform::Color{1, 0, 0, 1}));
  EXPECT_EQ(FieldCodec<platform::Color>::Read(Json::parse("[0, 0.5, 1, 0.25]")), (platform::Color{0, 0.5f, 1, 0.25f}));
  EXPECT_FALSE(FieldCodec<platform::Color>::Read(Json("#GG0000")).has_value());
  EXPECT_FALSE(FieldCodec<platform::Color>::Read(Json("FF0000")).has_value());
}

}  // namespace
