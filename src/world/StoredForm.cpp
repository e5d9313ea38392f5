#include "world/StoredForm.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/FloatText.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/JsonText.h"
#include "platform/scene/LoadError.h"

namespace {

using platform::Json;
using platform::Vec3;

// ---- Writing

/// The members of one stored object, written in ordinal order of their names whatever order they were added in.
class ObjectText {
 public:
  ObjectText& Member(std::string name, std::string valueText) {
    members_.emplace(std::move(name), std::move(valueText));
    return *this;
  }

  std::string Text() const {
    std::string text = "{";
    for (const auto& [name, value] : members_) {
      if (text.size() > 1) text += ',';
      text += '"' + name + "\":" + value;
    }
    return text + '}';
  }

 private:
  std::map<std::string, std::string> members_;  // std::string compares bytes: the ordinal order
};

std::string Text(bool value) { return value ? "true" : "false"; }
std::string Text(int value) { return std::to_string(value); }
std::string Text(float value) { return StoredFloat(value); }

std::string Text(Vec3 value) {
  return ObjectText().Member("x", Text(value.x)).Member("y", Text(value.y)).Member("z", Text(value.z)).Text();
}

template <class Record>
std::string Text(const std::optional<std::vector<Record>>& list);

std::string Text(const PlatformInfo& info) {
  return ObjectText()
      .Member("Position", Text(info.Position))
      .Member("IsFall", Text(info.IsFall))
      .Member("IsLie", Text(info.IsLie))
      .Member("IsSave", Text(info.IsSave))
      .Member("IsMoveLeft", Text(info.IsMoveLeft))
      .Member("IsMoveRight", Text(info.IsMoveRight))
      .Member("IsMoveUp", Text(info.IsMoveUp))
      .Member("IsMoveDown", Text(info.IsMoveDown))
      .Member("StepScaleX", Text(info.StepScaleX))
      .Member("StepScaleZ", Text(info.StepScaleZ))
      .Member("DistanceScaleToMove", Text(info.DistanceScaleToMove))
      .Text();
}

std::string Text(const BlockInfo& info) {
  return ObjectText()
      .Member("CountPlaforms", Text(info.CountPlaforms))
      .Member("Distance", Text(info.Distance))
      .Member("Position", Text(info.Position))
      .Member("Platforms", Text(info.Platforms))
      .Text();
}

std::string Text(const LevelInfo& info) {
  return ObjectText()
      .Member("CountPlaforms", Text(info.CountPlaforms))
      .Member("Distance", Text(info.Distance))
      .Member("Blocks", Text(info.Blocks))
      .Text();
}

template <class Record>
std::string Text(const std::vector<Record>& list) {
  std::string text = "[";
  for (const Record& record : list) {
    if (text.size() > 1) text += ',';
    text += Text(record);
  }
  return text + ']';
}

template <class Record>
std::string Text(const std::optional<std::vector<Record>>& list) {
  return list ? Text(*list) : "null";
}

/// `value` with `digits` significant digits, trailing zeros dropped, in the C locale whatever the process's is.
std::string WithDigits(float value, int digits) { return platform::FloatText(value, digits); }

bool ReadsBackAs(const std::string& text, float value) { return platform::ParseFloat(text) == value; }

// ---- Reading

/// Where a value sits in the file, for messages: "[0].Platforms[1].IsFall"; empty for the whole text.
std::string Child(const std::string& where, std::string_view name) { return where + "." + std::string(name); }
std::string Element(const std::string& where, std::size_t index) { return where + "[" + std::to_string(index) + "]"; }

[[noreturn]] void Fail(const Json& value, const std::string& where, std::string_view expected) {
  const std::string found = value.is_structured() ? std::string(value.type_name()) : value.dump();
  throw platform::LoadError((where.empty() ? std::string("the text") : where) + ": expected " + std::string(expected) +
                            ", found " + found);
}

void Read(const Json& value, const std::string& where, bool& out) {
  if (!value.is_boolean()) Fail(value, where, "true or false");
  out = value.get<bool>();
}

bool IsInt(const Json& value) {
  if (platform::IsNegativeZero(value)) return true;  // "-0"
  // Unsigned first: a JSON number beyond the signed range must not wrap into a negative one.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

void Read(const Json& value, const std::string& where, int& out) {
  if (!IsInt(value)) Fail(value, where, "a 32-bit whole number");
  out = value.get<int>();
}

void Read(const Json& value, const std::string& where, float& out) {
  // A number that rounds to no finite float has no float to become. One a little past the largest float rounds to
  // it: so does the text the writer gives the largest float itself ("3.40282347e+38").
  const float number = value.is_number() ? static_cast<float>(value.get<double>()) : 0;
  if (!value.is_number() || !std::isfinite(number)) Fail(value, where, "a number in the range of a 32-bit float");
  out = number;
}

// The readers of compound values call one another through Member.
void Read(const Json& value, const std::string& where, Vec3& out);
void Read(const Json& value, const std::string& where, PlatformInfo& out);
void Read(const Json& value, const std::string& where, BlockInfo& out);

/// The object `value` must be.
const Json& Object(const Json& value, const std::string& where) {
  if (!value.is_object()) Fail(value, where, "an object");
  return value;
}

/// Reads the member `name` of `object` into `out`, or sets `out` to zero when the member is absent.
template <class V>
void Member(const Json& object, std::string_view name, const std::string& where, V& out) {
  const auto found = object.find(name);
  out = V{};
  if (found != object.end()) Read(*found, Child(where, name), out);
}

template <class Record>
void Read(const Json& value, const std::string& where, std::vector<Record>& out) {
  if (!value.is_array()) Fail(value, where, "an array");
  out.clear();
  for (std::size_t i = 0; i < value.size(); ++i) Read(value[i], Element(where, i), out.emplace_back());
}

void Read(const Json& value, const std::string& where, Vec3& out) {
  const Json& object = Object(value, where);
  Member(object, "x", where, out.x);
  Member(object, "y", where, out.y);
  Member(object, "z", where, out.z);
}

void Read(const Json& value, const std::string& where, PlatformInfo& out) {
  const Json& object = Object(value, where);
  Member(object, "Position", where, out.Position);
  Member(object, "IsFall", where, out.IsFall);
  Member(object, "IsLie", where, out.IsLie);
  Member(object, "IsSave", where, out.IsSave);
  Member(object, "IsMoveLeft", where, out.IsMoveLeft);
  Member(object, "IsMoveRight", where, out.IsMoveRight);
  Member(object, "IsMoveUp", where, out.IsMoveUp);
  Member(object, "IsMoveDown", where, out.IsMoveDown);
  Member(object, "StepScaleX", where, out.StepScaleX);
  Member(object, "StepScaleZ", where, out.StepScaleZ);
  Member(object, "DistanceScaleToMove", where, out.DistanceScaleToMove);
}

void Read(const Json& value, const std::string& where, BlockInfo& out) {
  const Json& object = Object(value, where);
  Member(object, "CountPlaforms", where, out.CountPlaforms);
  Member(object, "Distance", where, out.Distance);
  Member(object, "Position", where, out.Position);
  // Restoring a block walks its platform list, so a block read from a file always has one.
  out.Platforms.emplace();
  const auto platforms = object.find("Platforms");
  if (platforms != object.end() && !platforms->is_null()) Read(*platforms, Child(where, "Platforms"), *out.Platforms);
}

/// Refuses a list of more blocks or platforms than kMaxBlocksInAList and kMaxPlatformsInAList, before any is
/// read.
void CheckBounds(const Json& list) {
  if (!list.is_array()) return;
  if (list.size() > kMaxBlocksInAList) {
    throw platform::LoadError("more than " + std::to_string(kMaxBlocksInAList) + " blocks");
  }
  std::size_t platforms = 0;
  for (const Json& block : list) {
    const auto found = block.is_object() ? block.find("Platforms") : block.end();
    if (found != block.end() && found->is_array()) platforms += found->size();
  }
  if (platforms > kMaxPlatformsInAList) {
    throw platform::LoadError("more than " + std::to_string(kMaxPlatformsInAList) + " platforms");
  }
}

}  // namespace

std::string ToStoredForm(const std::vector<BlockInfo>& blocks) { return Text(blocks); }
std::string ToStoredForm(const std::vector<LevelInfo>& levels) { return Text(levels); }

std::string StoredFloat(float value) {
  if (!std::isfinite(value)) throw std::invalid_argument("the value " + WithDigits(value, 9) + " cannot be stored");
  std::string text = WithDigits(value, 7);
  return ReadsBackAs(text, value) ? text : WithDigits(value, 9);
}

std::vector<BlockInfo> BlockListFromStoredForm(std::string_view text) {
  Json parsed;
  try {
    parsed = platform::ParseJsonText(text);
  } catch (const platform::JsonTextError& error) {
    const std::string where = platform::MemberPath(error.At());
    throw platform::LoadError((where.empty() ? "" : where + ": ") + "not valid JSON: " + error.what());
  }
  CheckBounds(parsed);
  std::vector<BlockInfo> blocks;
  Read(parsed, "", blocks);
  return blocks;
}
