#include "platform/scene/JsonText.h"

#include <optional>

namespace platform {
namespace {

/// Builds the document from the parser's events, keeping the open arrays and objects on a stack of its own, so
/// that a failure can say where it happened and hand over what was read before it.
class DocumentBuilder {
 public:
  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(Json::number_integer_t value) { return Put(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
  bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
  bool string(std::string& value) { return Put(std::move(value)); }
  bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool key(std::string& name) {
    keys_.back() = std::move(name);
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    failure_ = error.what();
    return false;
  }

  /// The document, or a JsonTextError for the failure the parser reported.
  Json Take() {
    if (failure_.empty()) return std::move(root_);
    std::vector<JsonStep> steps = Steps();  // before the document moves out from under the open containers
    throw JsonTextError(failure_, std::move(steps), std::move(root_));
  }

 private:
  bool Put(Json value) {
    Place(std::move(value));
    return true;
  }

  Json& Place(Json value) {
    if (open_.empty()) return root_ = std::move(value);
    Json& container = *open_.back();
    if (container.is_array()) {
      container.push_back(std::move(value));
      return container.back();
    }
    return container[*keys_.back()] = std::move(value);
  }

  // An open container stays where it was placed: nothing is added beside it until it is closed.
  bool Open(Json container) {
    Json* placed = &Place(std::move(container));
    open_.push_back(placed);
    keys_.emplace_back();
    return true;
  }

  bool Close() {
    open_.pop_back();
    keys_.pop_back();
    return true;
  }

  /// Down the open containers to the value being read: the last element of an outer array, the next of the
  /// innermost one; the member being read of each object.
  std::vector<JsonStep> Steps() const {
    std::vector<JsonStep> steps;
    for (std::size_t level = 0; level < open_.size(); ++level) {
      if (open_[level]->is_object()) {
        if (keys_[level]) steps.emplace_back(*keys_[level]);
      } else {
        const std::size_t size = open_[level]->size();
        steps.emplace_back(level + 1 < open_.size() ? size - 1 : size);
      }
    }
    return steps;
  }

  Json root_;
  std::vector<Json*> open_;
  std::vector<std::optional<std::string>> keys_;  // the member being read of each open object, once named
  std::string failure_;
};

}  // namespace

Json ParseJsonText(std::string_view text) {
  DocumentBuilder builder;
  Json::sax_parse(text.data(), text.data() + text.size(), &builder);
  return builder.Take();
}

std::string MemberPath(const std::vector<JsonStep>& steps) {
  std::string path;
  for (const JsonStep& step : steps) {
    if (const auto* name = std::get_if<std::string>(&step)) {
      if (!path.empty()) path += '.';
      path += *name;
    } else {
      path += "[" + std::to_string(std::get<std::size_t>(step)) + "]";
    }
  }
  return path;
}

}  // namespace platform
