#pragma once

#include <string_view>

/// The prefixes of the main menu's title line; the title adds one more blank before the number.
class StringUtils {
 public:
  static constexpr std::string_view KEY_LEVEL = "The level: ";
  static constexpr std::string_view KEY_SCORE = "The best score: ";
};
