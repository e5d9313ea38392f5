#pragma once

namespace platform {

/// An RGBA colour, four channels in 0…1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  friend constexpr bool operator==(const Color&, const Color&) = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
};

}  // namespace platform
