/*
 * Wraps the string as a JSON value so that the scene field codec can parse it.
 */
#include "core/ColorUtils.h"

#include <string>

#include "platform/scene/FieldCodec.h"

platform::Color ColorUtils::GetColor(std::string_view value) {
  const auto parsed = platform::FieldCodec<platform::Color>::Read(platform::Json(std::string(value)));
  return parsed.value_or(platform::Color{0, 0, 0, 0});
}
