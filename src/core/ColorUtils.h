#pragma once

#include <string_view>

#include "platform/Color.h"

/// The game's palette. Each colour is parsed from its hexadecimal string on every call, so a returned colour is the
/// caller's own.
class ColorUtils {
 public:
  static platform::Color GetColorDay() { return platform::Color::White(); }
  static platform::Color GetColorNight() { return GetColor(colorNight); }
  static platform::Color GetColorDisabled() { return GetColor(colorDisable); }
  static platform::Color GetColorEnabled() { return platform::Color::White(); }
  static platform::Color GetColorRed() { return GetColor(colorRed); }
  static platform::Color GetColorBlue() { return GetColor(colorBlue); }
  static platform::Color GetColorOrange() { return GetColor(colorOrange); }
  static platform::Color GetColorGreen() { return GetColor(colorGreen); }

  /// "#RRGGBB" (or "#RRGGBBAA") as a colour; a string that does not parse gives all-zero channels.
  static platform::Color GetColor(std::string_view value);

 private:
  static constexpr std::string_view colorNight = "#3B4855";
  static constexpr std::string_view colorDisable = "#B0B0B0";
  static constexpr std::string_view colorGreen = "#3DFF93";
  static constexpr std::string_view colorRed = "#FF634E";
  static constexpr std::string_view colorBlue = "#4DCAFF";
  static constexpr std::string_view colorOrange = "#FFCD19";
};
