/*
 * Turns a JSON controller file into states with key poses and transitions between them, and
 * computes the pose of a state at a given time. Load finds the file and keeps one shared result
 * per path; Parse reads the text and hands the JSON to the Parser, which checks structure and
 * resolves state names to indices. The checks matter later: playback relies on there being at
 * least one state, on keys in time order and on transition targets that exist.
 */
#include "platform/render/AnimationController.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/OutsideFile.h"
#include "platform/resources/Resources.h"
#include "platform/scene/LoadError.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// Checks and converts one controller's JSON. Problems found by its own checks go through Fail,
// which puts the file name in front, and nested readers pass down a "where" text so that the
// message also names the state and member. It keeps a reference to the path, so the path must
// outlive it.
class Parser {
 public:
  explicit Parser(const std::filesystem::path& file) : file_(file) {}

  [[noreturn]] void Fail(const std::string& problem) const { throw LoadError(file_.string() + ": " + problem); }

  AnimationController Controller(const Json& json) const {
    if (!json.is_object()) Fail("a controller must be an object");
    for (const auto& [key, value] : json.items()) {
      // Unknown members are refused, so a misspelt "transitions" gives an error instead of a
      // controller that never leaves its first state.
      if (key != "states" && key != "transitions") Fail("unknown member \"" + key + "\"");
    }
    AnimationController controller;
    // value() needs an object, which the check above ensures, and returns a copy that the
    // reference keeps alive. States are read before transitions because ParseTransition looks up
    // its names among them.
    const Json& states = json.value("states", Json::array());
    if (!states.is_array() || states.empty()) Fail("\"states\": expected a list of at least one state");
    for (const Json& state : states) controller.states.push_back(ParseState(state));
    const Json& transitions = json.value("transitions", Json::array());
    if (!transitions.is_array()) Fail("\"transitions\": expected a list");
    for (const Json& transition : transitions)
      controller.transitions.push_back(ParseTransition(transition, controller));
    return controller;
  }

 private:
  AnimationController::State ParseState(const Json& json) const {
    if (!json.is_object() || !json.contains("name") || !json["name"].is_string()) Fail("a state needs a \"name\"");
    AnimationController::State state{json["name"].get<std::string>(), {}};
    const std::string where = "state \"" + state.name + "\": ";
    for (const auto& [key, value] : json.items()) {
      if (key != "name" && key != "keys") Fail(where + "unknown member \"" + key + "\"");
    }
    const Json& keys = json.value("keys", Json::array());
    if (!keys.is_array()) Fail(where + "\"keys\": expected a list");
    for (const Json& key : keys) {
      AnimationController::Key parsed = ParseKey(key, where);
      // Equal times pass and make a jump: with keys at 0, 0.5 and 0.5, the pose runs towards the
      // second and shows the third from 0.5 on.
      if (!state.keys.empty() && parsed.time < state.keys.back().time) Fail(where + "keys must be in time order");
      state.keys.push_back(parsed);
    }
    return state;
  }

  AnimationController::Key ParseKey(const Json& json, const std::string& where) const {
    if (!json.is_object()) Fail(where + "a key must be an object");
    AnimationController::Key key;
    for (const auto& [name, value] : json.items()) {
      if (name == "time") {
        key.time = Number(value, where + "\"time\"");
        if (key.time < 0) Fail(where + "\"time\": expected a time of at least 0");
      } else if (name == "offset") {
        key.pose.offset = Vector(value, where + "\"offset\"");
      } else if (name == "scale") {
        key.pose.scale = Vector(value, where + "\"scale\"");
      } else if (name == "alpha") {
        key.pose.alpha = Number(value, where + "\"alpha\"");
      } else {
        Fail(where + "unknown key member \"" + name + "\"");
      }
    }
    return key;
  }

  AnimationController::Transition ParseTransition(const Json& json, const AnimationController& controller) const {
    if (!json.is_object()) Fail("a transition must be an object");
    AnimationController::Transition transition;
    const std::string from = json.value("from", std::string("any"));
    // Without "from", or with "any", the index stays empty and the transition can leave any state.
    if (from != "any") transition.from = StateIndex(controller, from);
    transition.to = StateIndex(controller, json.value("to", std::string()));
    int conditions = 0;
    for (const auto& [key, value] : json.items()) {
      // "equals" and "is" are read below, together with the condition they belong to, since
      // members may come in any order.
      if (key == "from" || key == "to" || key == "equals" || key == "is") continue;
      if (key != "integer" && key != "bool" && key != "trigger") Fail("transition: unknown member \"" + key + "\"");
      if (!value.is_string()) Fail("transition: \"" + key + "\": expected a parameter name");
      transition.parameter = value.get<std::string>();
      // A second condition would overwrite the first one's kind and parameter; counting them lets
      // the check after the loop refuse both none and several.
      ++conditions;
      if (key == "integer") {
        transition.kind = AnimationController::Transition::Kind::kInteger;
        if (!json.contains("equals") || !json["equals"].is_number_integer())
          Fail("transition: \"equals\": expected an integer");
        transition.equals = json["equals"].get<int>();
      } else if (key == "bool") {
        transition.kind = AnimationController::Transition::Kind::kBool;
        if (!json.contains("is") || !json["is"].is_boolean()) Fail("transition: \"is\": expected true or false");
        transition.equals = json["is"].get<bool>() ? 1 : 0;
      } else {
        transition.kind = AnimationController::Transition::Kind::kTrigger;
      }
    }
    if (conditions != 1) Fail("a transition needs exactly one of \"integer\", \"bool\" or \"trigger\"");
    return transition;
  }

  // Gives the index of the first state with this name, so of two states named alike a transition
  // reaches the earlier one. Fail does not return, hence no return value at the end.
  int StateIndex(const AnimationController& controller, const std::string& name) const {
    for (std::size_t i = 0; i < controller.states.size(); ++i) {
      if (controller.states[i].name == name) return static_cast<int>(i);
    }
    Fail("transition: no state \"" + name + "\"");
  }

  float Number(const Json& value, const std::string& what) const {
    if (!value.is_number()) Fail(what + ": expected a number");
    return value.get<float>();
  }

  glm::vec3 Vector(const Json& value, const std::string& what) const {
    if (!value.is_array() || value.size() != 3 ||
        !std::all_of(value.begin(), value.end(), [](const Json& each) { return each.is_number(); })) {
      Fail(what + ": expected [x, y, z]");
    }
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
  }

  const std::filesystem::path& file_;
};

}  // namespace

// Scales first and then moves, so the offset itself is not scaled: x = 1 with scale 2 and offset 3
// goes to 2 + 3 = 5.
glm::mat4 AnimationPose::Matrix() const { return glm::scale(glm::translate(glm::mat4(1), offset), scale); }

bool AnimationPose::IsIdentity() const { return offset == glm::vec3(0) && scale == glm::vec3(1) && alpha == 1; }

AnimationPose AnimationPose::Lerp(const AnimationPose& a, const AnimationPose& b, float t) {
  return {a.offset + (b.offset - a.offset) * t, a.scale + (b.scale - a.scale) * t, a.alpha + (b.alpha - a.alpha) * t};
}

AnimationPose AnimationController::State::PoseAt(float time) const {
  if (keys.empty()) return {};
  // The first key need not be at 0; until its time is reached, its pose holds.
  if (time <= keys.front().time) return keys.front().pose;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (time < keys[i].time) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      // The divisor cannot be zero: the time is before b and, as the loop passed a, not before a,
      // so b is later than a.
      return AnimationPose::Lerp(a.pose, b.pose, (time - a.time) / (b.time - a.time));
    }
  }
  return keys.back().pose;
}

AnimationController AnimationController::Parse(const std::filesystem::path& file) {
  const Parser parser(file);
  std::string error;
  const std::optional<std::string> text =
      ReadOutsideFile(file, {.maxBytes = TemplateLimits::kFileBytes, .holder = "an animation controller"}, error);
  if (!text) parser.Fail(error);
  // With exceptions off, broken JSON comes back as a discarded value, which lets Fail report it as
  // a LoadError with the file name.
  const Json json = Json::parse(*text, nullptr, false);
  if (json.is_discarded()) parser.Fail("is not valid JSON");
  return parser.Controller(json);
}

std::shared_ptr<const AnimationController> AnimationController::Load(const Resources& resources,
                                                                     std::string_view resourcePath) {
  const auto file = resources.Find(resourcePath);
  if (!file) {
    throw LoadError("no animation controller \"" + std::string(resourcePath) + "\" under " +
                    (resources.DataFolder() / "Resources").string());
  }
  // Every scene load lays hundreds of platforms that share one controller; everything runs on the main thread.
  static std::map<std::string, std::shared_ptr<const AnimationController>> loaded;
  // The lookup inserts an empty entry before parsing. If Parse throws, the entry stays empty and
  // the next Load of this file parses again.
  auto& entry = loaded[file->string()];
  if (!entry) entry = std::make_shared<const AnimationController>(Parse(*file));
  return entry;
}

}  // namespace platform
