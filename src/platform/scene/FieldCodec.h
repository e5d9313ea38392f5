#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Vec3.h"

namespace platform {

using Json = nlohmann::json;

/// How a component field of type V is read from a scene or template file. Specialise it for new field types:
/// `Read` returns nothing when the value has the wrong type, and `kExpected` says what was expected.
template <class V>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static constexpr const char* kExpected = "true or false";
  static std::optional<bool> Read(const Json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
  }
};

/// Whether `value` is a negative zero, as the JSON reader reads "-0": the sign needs a float to be kept, and a
/// whole number takes it as 0.
inline bool IsNegativeZero(const Json& value) {
  return value.is_number_float() && value.get<double>() == 0 && std::signbit(value.get<double>());
}

template <>
struct FieldCodec<int> {
  static constexpr const char* kExpected = "a whole number";
  static std::optional<int> Read(const Json& value) {
    if (IsNegativeZero(value)) return 0;
    // An unsigned number too large for a long long would wrap, so it is refused before the conversion.
    if (!value.is_number_integer() || (value.is_number_unsigned() && value.get<unsigned long long>() > INT32_MAX)) {
      return std::nullopt;
    }
    const auto number = value.get<long long>();
    if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
    return static_cast<int>(number);
  }
};

template <>
struct FieldCodec<float> {
  static constexpr const char* kExpected = "a number";
  static std::optional<float> Read(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(number);
  }
};

template <>
struct FieldCodec<std::string> {
  static constexpr const char* kExpected = "a string";
  static std::optional<std::string> Read(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
  }
};

template <>
struct FieldCodec<Vec3> {
  static constexpr const char* kExpected = "an array of three numbers";
  static std::optional<Vec3> Read(const Json& value) {
    if (!value.is_array() || value.size() != 3) return std::nullopt;
    const auto x = FieldCodec<float>::Read(value[0]), y = FieldCodec<float>::Read(value[1]),
               z = FieldCodec<float>::Read(value[2]);
    if (!x || !y || !z) return std::nullopt;
    return Vec3{*x, *y, *z};
  }
};

/// A colour is "#RRGGBB", "#RRGGBBAA" or an array of three or four numbers in 0…1.
template <>
struct FieldCodec<Color> {
  static constexpr const char* kExpected = "a colour (\"#RRGGBB\" or [r, g, b, a])";
  static std::optional<Color> Read(const Json& value);
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static constexpr const char* kExpected = "an array";
  static std::optional<std::vector<V>> Read(const Json& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<V> items;
    for (const auto& item : value) {
      auto read = FieldCodec<V>::Read(item);
      if (!read) return std::nullopt;
      items.push_back(std::move(*read));
    }
    return items;
  }
};

}  // namespace platform
