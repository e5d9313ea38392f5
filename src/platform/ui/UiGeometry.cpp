/*
 * Reads points and texture parts from JSON arrays of numbers, all or nothing: one bad element
 * rejects the whole value.
 */
#include "platform/ui/UiGeometry.h"

#include <array>

namespace platform {
namespace {

template <std::size_t N>
std::optional<std::array<float, N>> ReadNumbers(const Json& value) {
  // The length must match exactly, so [1, 2, 3] is no Vec2; checking it first also keeps value[i]
  // in range.
  if (!value.is_array() || value.size() != N) return std::nullopt;
  std::array<float, N> numbers{};
  for (std::size_t i = 0; i < N; ++i) {
    auto number = FieldCodec<float>::Read(value[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return numbers;
}

}  // namespace

std::optional<Vec2> FieldCodec<Vec2>::Read(const Json& value) {
  const auto numbers = ReadNumbers<2>(value);
  if (!numbers) return std::nullopt;
  return Vec2{(*numbers)[0], (*numbers)[1]};
}

std::optional<UvRect> FieldCodec<UvRect>::Read(const Json& value) {
  const auto numbers = ReadNumbers<4>(value);
  if (!numbers) return std::nullopt;
  return UvRect{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
}

}  // namespace platform
