// Floats as text: the C library's way, which the browser build takes, gives what the standard's to_chars and
// from_chars give, so that both builds write and read the same texts.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/FloatText.h"

namespace platform {
namespace {

constexpr float kValues[] = {0.0f,          -0.0f,           1.0f,     0.1f,  0.3f, -2.5f, 1e-5f, 123456.7f, 1e7f,
                             3.4028235e38f, 1.17549435e-38f, 1.4e-45f, 0.55f, 12.5f};

TEST(FloatTextTest, TheCLibrarysTextsAreTheStandardsAtEveryPrecision) {
  for (const float value : kValues) {
    for (const int digits : {1, 3, 6, 9}) {
      EXPECT_EQ(c_float_text::FloatText(value, digits), FloatText(value, digits)) << value << " " << digits;
    }
  }
}

TEST(FloatTextTest, TheShortestTextReadsBackAsTheValueBothWays) {
  for (const float value : kValues) {
    for (const std::string& text : {ShortestFloatText(value), c_float_text::ShortestFloatText(value)}) {
      const auto read = ParseFloat(text);
      ASSERT_TRUE(read) << text;
      EXPECT_EQ(*read, value) << text;
      EXPECT_EQ(std::signbit(*read), std::signbit(value)) << text;
      EXPECT_EQ(c_float_text::ParseFloat(text), read) << text;
    }
  }
  EXPECT_EQ(c_float_text::ShortestFloatText(0.1f), "0.1");
}

TEST(FloatTextTest, OnlyAWholePlainNumberParsesEitherWay) {
  for (const char* text : {"", " 1", "+1", "1 ", "1x", "0x10", "abc", "1e", "-", "1e40", "-1e40"}) {
    EXPECT_EQ(ParseFloat(text), std::nullopt) << '"' << text << '"';
    EXPECT_EQ(c_float_text::ParseFloat(text), std::nullopt) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace platform
