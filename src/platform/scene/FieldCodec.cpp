/*
 * Turns a JSON colour, either hex text or an array, into four float channels, with alpha 1 when it
 * is left out; one bad channel rejects the whole value.
 */
#include "platform/scene/FieldCodec.h"

#include <cctype>

namespace platform {
namespace {

std::optional<Color> ParseHexColor(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  float channels[4] = {0, 0, 0, 1};
  for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
    // Checked before the conversion, because std::stoi throws on "GG" and would accept a sign, as
    // in "+F".
    if (!std::isxdigit(static_cast<unsigned char>(text[i])) ||
        !std::isxdigit(static_cast<unsigned char>(text[i + 1]))) {
      return std::nullopt;
    }
    // Each pair is 0 to 255, so "#FF8000" gives 1, about 0.502 and 0.
    channels[channel] = static_cast<float>(std::stoi(text.substr(i, 2), nullptr, 16)) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> FieldCodec<Color>::Read(const Json& value) {
  if (value.is_string()) return ParseHexColor(value.get<std::string>());
  if (!value.is_array() || value.size() < 3 || value.size() > 4) return std::nullopt;
  float channels[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto channel = FieldCodec<float>::Read(value[i]);
    if (!channel) return std::nullopt;
    channels[i] = *channel;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace platform
