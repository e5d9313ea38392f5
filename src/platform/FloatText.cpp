/*
 * Converts floats to text and back by one of two routes chosen when compiling. The snprintf and
 * strtof route is always built; where the library lacks floating-point to_chars, the public
 * functions simply forward to it. In both routes parsing takes the whole text or gives nothing.
 */
#include "platform/FloatText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform {

namespace c_float_text {

std::string FloatText(float value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
  return text;
}

std::string ShortestFloatText(float value) {
  std::string text;
  // Tries ever more digits until the text reads back equal: 16777216 fails with seven
  // ("1.677722e+07") and stops at eight. Nine digits are enough for any finite float; a NaN equals
  // nothing, so it runs through all nine.
  for (int digits = 1; digits <= std::numeric_limits<float>::max_digits10; ++digits) {
    text = FloatText(value, digits);
    if (ParseFloat(text) == value) break;
  }
  return text;
}

std::optional<float> ParseFloat(std::string_view text) {
  // strtof needs a terminating NUL, which a string_view does not promise.
  const std::string copy(text);
  // strtof also takes leading blanks, a "+" and hexadecimal, which from_chars refuses.
  const bool plain = !copy.empty() && (copy[0] == '-' || copy[0] == '.' || (copy[0] >= '0' && copy[0] <= '9') ||
                                       copy[0] == 'i' || copy[0] == 'n');
  if (!plain || copy.find_first_of("xX") != std::string::npos) return std::nullopt;
  char* stop = nullptr;
  // strtof sets errno on a range error but does not clear it on success.
  errno = 0;
  const float value = std::strtof(copy.c_str(), &stop);
  // Beyond the largest float, from_chars gives no value where strtof gives an infinity.
  if (stop != copy.c_str() + copy.size() || (errno == ERANGE && std::isinf(value))) return std::nullopt;
  return value;
}

}  // namespace c_float_text

#ifdef __cpp_lib_to_chars

std::string FloatText(float value, int digits) {
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
  // to_chars writes no terminating NUL, so the length comes from the returned pointer.
  return std::string(text, written.ptr);
}

std::string ShortestFloatText(float value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::optional<float> ParseFloat(std::string_view text) {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

#else

std::string FloatText(float value, int digits) { return c_float_text::FloatText(value, digits); }
std::string ShortestFloatText(float value) { return c_float_text::ShortestFloatText(value); }
std::optional<float> ParseFloat(std::string_view text) { return c_float_text::ParseFloat(text); }

#endif

}  // namespace platform
