#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/FieldCodec.h"

/// Stores a bare array of records as the one member `Items` of a wrapper object, through nlohmann's record
/// serialiser: a record type T takes part by giving it `to_json` and `from_json`. The level data files do not
/// use it; they have a stored form of their own.
class JsonHelper {
 public:
  /// The wrapper record: its text is an object with the single member `Items`.
  template <class T>
  struct Wrapper {
    std::vector<T> Items;

    friend void to_json(platform::Json& json, const Wrapper& wrapper) {
      json = platform::Json::object();
      json["Items"] = wrapper.Items;
    }
    friend void from_json(const platform::Json& json, Wrapper& wrapper) { json.at("Items").get_to(wrapper.Items); }
  };

  /// The wrapper's text on one line.
  template <class T>
  static std::string ToJson(const std::vector<T>& array) {
    return ToJson(array, false);
  }

  /// The wrapper's text, indented when `prettyPrint` is set.
  template <class T>
  static std::string ToJson(const std::vector<T>& array, bool prettyPrint) {
    return Dump(platform::Json(Wrapper<T>{array}), prettyPrint);
  }

  /// The `Items` of a wrapper's text. Throws platform::LoadError when the text is not a wrapper of T records.
  template <class T>
  static std::vector<T> FromJson(std::string_view text) {
    try {
      return platform::Json::parse(text).get<Wrapper<T>>().Items;
    } catch (const platform::Json::exception& error) {
      Fail(error);
    }
  }

 private:
  static std::string Dump(const platform::Json& wrapper, bool prettyPrint);
  [[noreturn]] static void Fail(const platform::Json::exception& error);
};
