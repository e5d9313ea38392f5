#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Floats as text in the C locale, whatever the process's is. std::to_chars and std::from_chars do this where the
// standard library has them for floats; the browser build's (the libc++ of clang 14) has them only for integers,
// and there the C library's formatting, whose locale is always the C one, stands in (c_float_text below).

/// `value` with `digits` significant digits, as printf's "%.*g" writes it.
std::string FloatText(float value, int digits);
/// The shortest text that reads back as `value`.
std::string ShortestFloatText(float value);
/// The float a whole text spells, or nothing.
std::optional<float> ParseFloat(std::string_view text);

/// The same three with the C library's snprintf and strtof, for a standard library without floating-point
/// to_chars; in the C locale they give the same texts and values.
namespace c_float_text {
std::string FloatText(float value, int digits);
std::string ShortestFloatText(float value);
std::optional<float> ParseFloat(std::string_view text);
}  // namespace c_float_text

}  // namespace platform
