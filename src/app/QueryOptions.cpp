/*
 * Turns a page's query string into command line arguments, one "&"-separated pair at a time. Each
 * pair is cut at its first "=" before either half is decoded, so an encoded "&" or "=" stays part
 * of its name or value. Decoded names are then matched against the short list below, and the
 * others go to the caller's list.
 */
#include "app/QueryOptions.h"

#include <algorithm>
#include <array>

namespace app {
namespace {

constexpr std::array<std::string_view, 4> kValueOptions{"scene", "seed", "frames", "settings"};
constexpr std::string_view kAutoplay = "autoplay";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// Form decoding; a "%" that is not followed by two hex digits stands for itself.
std::string Decode(std::string_view text) {
  // In "%%41" the first "%" has no two hex digits after it and is kept, then "%41" becomes "A".
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

}  // namespace

std::vector<std::string> QueryArguments(std::string_view query, std::vector<std::string>& ignored) {
  if (query.starts_with('?')) query.remove_prefix(1);
  std::vector<std::string> arguments;
  while (!query.empty()) {
    const std::string_view pair = query.substr(0, query.find('&'));
    // The last pair has no "&" after it; without the minimum, its size plus one would run past the
    // end.
    query.remove_prefix(std::min(query.size(), pair.size() + 1));
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    const std::string name = Decode(pair.substr(0, equals));
    const bool hasValue = equals != std::string_view::npos;
    const std::string value = hasValue ? Decode(pair.substr(equals + 1)) : "";
    // A bare "autoplay" has an empty value, which is not "0", so it counts as on.
    if (name == kAutoplay) {
      if (value != "0") arguments.push_back("--autoplay");
    } else if (hasValue && std::find(kValueOptions.begin(), kValueOptions.end(), name) != kValueOptions.end()) {
      arguments.push_back("--" + name);
      arguments.push_back(value);
    } else {
      ignored.push_back(name);
    }
  }
  return arguments;
}

}  // namespace app
