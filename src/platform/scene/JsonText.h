#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scene/FieldCodec.h"

namespace platform {

/// One step from the top of a JSON document down to a value: a member name or an array index.
using JsonStep = std::variant<std::string, std::size_t>;

/// JSON text that cannot be read: what is wrong, the steps down to where the parser gave up, and the document as
/// far as it had been read, so that a reader can name the place in its own terms (a node, a record).
class JsonTextError : public std::runtime_error {
 public:
  JsonTextError(const std::string& what, std::vector<JsonStep> at, Json partial)
      : std::runtime_error(what), at_(std::move(at)), partial_(std::move(partial)) {}

  const std::vector<JsonStep>& At() const { return at_; }
  const Json& Partial() const { return partial_; }

 private:
  std::vector<JsonStep> at_;
  Json partial_;
};

/// Parses JSON text. Every failure, bad syntax or a number beyond the range of a double alike, is a JsonTextError;
/// nesting costs no stack, however deep it goes. A number written "-0" is the float -0.0, so that its sign is kept
/// (see IsNegativeZero).
Json ParseJsonText(std::string_view text);

/// Steps written as a member path, "[0].Platforms[1].IsFall"; empty for the top of the document.
std::string MemberPath(const std::vector<JsonStep>& steps);

}  // namespace platform
