#include "platform/scene/JsonText.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace platform {
namespace {

/// Which of the numbers of `text`, counted in order, are written "-0". The parser reads that as the integer 0,
/// which has no sign; the document keeps it as the float -0.0 instead, so that a stored -0 reads back bit for bit.
std::vector<std::size_t> NegativeZeros(std::string_view text) {
  std::vector<std::size_t> found;
  std::size_t numbers = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '"') {  // a string, up to its closing quote: nothing in it is a number
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\') ++i;
      }
      ++i;
    } else if (text[i] == '-' || (text[i] >= '0' && text[i] <= '9')) {
      const std::size_t end = std::min(text.find_first_not_of("0123456789+-.eE", i), text.size());
      if (text.substr(i, end - i) == "-0") found.push_back(numbers);
      ++numbers;
      i = end;
    } else {
      ++i;
    }
  }
  return found;
}

/// Builds the document from the parser's events, keeping the open arrays and objects on a stack of its own, so
/// that a failure can say where it happened and hand over what was read before it.
class DocumentBuilder {
 public:
  explicit DocumentBuilder(std::vector<std::size_t> negativeZeros) : negativeZeros_(std::move(negativeZeros)) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(Json::number_integer_t value) { return NextIsNegativeZero() ? Put(-0.0) : Put(value); }
  bool number_unsigned(Json::number_unsigned_t value) {
    NextIsNegativeZero();
    return Put(value);
  }
  bool number_float(Json::number_float_t value, const std::string&) {
    NextIsNegativeZero();
    return Put(value);
  }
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

  /// Counts the number the parser read; true when the text wrote it "-0".
  bool NextIsNegativeZero() {
    const bool is = nextZero_ < negativeZeros_.size() && negativeZeros_[nextZero_] == numbers_;
    if (is) ++nextZero_;
    ++numbers_;
    return is;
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
  std::vector<std::size_t> negativeZeros_;
  std::size_t numbers_ = 0;   // numbers read so far
  std::size_t nextZero_ = 0;  // the first of negativeZeros_ still to come
};

}  // namespace

Json ParseJsonText(std::string_view text) {
  DocumentBuilder builder(NegativeZeros(text));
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
