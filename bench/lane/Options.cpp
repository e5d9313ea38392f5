/*
 * Turns command-line arguments into an Options that starts from its defaults. ParseOptions splits
 * each argument into a name and a value, and Set checks the value through Number before storing
 * it. The first error ends the parse, and a repeated option keeps its last value.
 */
#include "lane/Options.h"

#include <charconv>
#include <string_view>

namespace lane {
namespace {

/// The whole of `text` as a number, or nothing.
template <class T>
std::optional<T> Number(std::string_view text) {
  T value{};
  const auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that doesn't fit, so the end check is what rejects
  // "12abc"; empty text fails through the error code.
  if (result != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// Stores `text` in the option `name`; returns an error text, empty on success.
std::string Set(Options& options, std::string_view name, std::string_view text) {
  const std::string bad = "bad value \"" + std::string(text) + "\" for " + std::string(name);
  if (name == "n") {
    const auto value = Number<int>(text);
    if (!value || *value < 3) return bad + " (a whole number of platforms, at least 3)";
    options.platforms = *value;
  } else if (name == "frames") {
    const auto value = Number<long>(text);
    if (!value || *value < 1) return bad + " (a whole number of frames, at least 1)";
    options.frames = *value;
  } else if (name == "camera_speed") {
    const auto value = Number<float>(text);
    if (!value) return bad + " (units per second)";
    options.cameraSpeed = *value;
  } else {
    return "unknown option \"" + std::string(name) + "\"";
  }
  return {};
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    const bool dashed = argument.starts_with("--");
    if (dashed) argument.remove_prefix(2);
    const std::size_t equals = argument.find('=');
    // Without an equals sign the position is npos, so substr takes the whole argument as the name.
    std::string_view name = argument.substr(0, equals);
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = argument.substr(equals + 1);
    } else if (dashed && i + 1 < arguments.size()) {
      // The next argument is consumed whatever it looks like, so "--camera_speed -2" reads -2 as
      // the value.
      value = arguments[++i];
    } else {
      error = "option \"" + std::string(arguments[i]) + "\" needs a value";
      return std::nullopt;
    }
    error = Set(options, name, value);
    if (!error.empty()) return std::nullopt;
  }
  return options;
}

}  // namespace lane
