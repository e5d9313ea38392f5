#include "platform/FloatText.h"

#include <charconv>

#ifndef __cpp_lib_to_chars
#include <cstdio>
#include <cstdlib>
#include <limits>
#endif

namespace platform {

#ifdef __cpp_lib_to_chars

std::string FloatText(float value, int digits) {
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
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

std::string FloatText(float value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
  return text;
}

std::string ShortestFloatText(float value) {
  std::string text;
  for (int digits = 1; digits <= std::numeric_limits<float>::max_digits10; ++digits) {
    text = FloatText(value, digits);
    if (ParseFloat(text) == value) break;
  }
  return text;
}

std::optional<float> ParseFloat(std::string_view text) {
  const std::string copy(text);
  // strtof also takes leading blanks and a sign "+", which from_chars refuses.
  if (copy.empty() || copy[0] == ' ' || copy[0] == '+' || copy[0] == '\t' || copy[0] == '\n') return std::nullopt;
  char* stop = nullptr;
  const float value = std::strtof(copy.c_str(), &stop);
  if (stop != copy.c_str() + copy.size()) return std::nullopt;
  return value;
}

#endif

}  // namespace platform
