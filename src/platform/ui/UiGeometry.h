#pragma once

#include <optional>

#include "platform/scene/FieldCodec.h"
#include "platform/ui/UiDrawList.h"

namespace platform {

/// A point, size or offset on a canvas, in its units: x to the right, y up.
struct Vec2 {
  float x = 0, y = 0;

  friend constexpr bool operator==(const Vec2&, const Vec2&) = default;
};

/// A rectangle on a canvas, in its units: (x, y) is the bottom-left corner, y grows upwards.
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;

  friend constexpr bool operator==(const UiRect&, const UiRect&) = default;
};

/// Files write a Vec2 as an array of two numbers.
template <>
struct FieldCodec<Vec2> {
  static constexpr const char* kExpected = "an array of two numbers";
  static std::optional<Vec2> Read(const Json& value);
};

/// Files write a texture's part as [x, y, width, height] in 0…1, from the texture's top left.
template <>
struct FieldCodec<UvRect> {
  static constexpr const char* kExpected = "an array of four numbers (x, y, width, height)";
  static std::optional<UvRect> Read(const Json& value);
};

}  // namespace platform
