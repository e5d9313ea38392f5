#pragma once

#include <filesystem>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Resources;

/// What a clip does to its node at one moment, on top of the node's own transform: an offset in the node's
/// units, a scale and an opacity. The renderer applies it to the node and everything below it, so a clip never
/// fights the game over the node's position.
struct AnimationPose {
  glm::vec3 offset{0};
  glm::vec3 scale{1};
  float alpha = 1;

  glm::mat4 Matrix() const;
  bool IsIdentity() const;
  /// The pose a fraction `t` (0 … 1) of the way from `a` to `b`.
  static AnimationPose Lerp(const AnimationPose& a, const AnimationPose& b, float t);
};

/// The states and transitions an animation controller resource declares. A file under "Resources/animations":
///
///   {"states": [{"name": "Idle"},
///               {"name": "Land", "keys": [{"time": 0}, {"time": 0.1, "offset": [0, -0.3, 0]}, {"time": 0.3}]}],
///    "transitions": [{"from": "Idle", "to": "Land", "integer": "state", "equals": 1},
///                    {"from": "any", "to": "Open", "trigger": "start"}]}
///
/// The first state is where a controller starts. A state's clip is a list of key poses ("offset", "scale", "alpha",
/// each optional) in time order, played once and held at its last key; a state without keys holds the rest pose.
/// A transition is taken when its one condition holds: an integer equal to a value, a bool with a value, or a set
/// trigger (which the transition then uses up). "from": "any" leaves any state; it re-enters its own target only
/// on a trigger, so that a condition that stays true does not restart the clip every frame.
struct AnimationController {
  struct Key {
    float time = 0;
    AnimationPose pose;
  };
  struct State {
    std::string name;
    std::vector<Key> keys;

    float Length() const { return keys.empty() ? 0 : keys.back().time; }
    AnimationPose PoseAt(float time) const;
  };
  struct Transition {
    enum class Kind { kInteger, kBool, kTrigger };
    std::optional<int> from;  // index of the state left; none for "any"
    int to = 0;
    Kind kind = Kind::kTrigger;
    std::string parameter;
    int equals = 0;  // the integer value, or 1 / 0 for a bool
  };

  std::vector<State> states;
  std::vector<Transition> transitions;

  /// Parses a controller file; throws LoadError naming the file and the problem.
  static AnimationController Parse(const std::filesystem::path& file);
  /// The controller at a resource path, parsed once per file for the whole process (controllers are never
  /// changed once loaded); throws LoadError when it is missing or broken.
  static std::shared_ptr<const AnimationController> Load(const Resources& resources, std::string_view resourcePath);
};

}  // namespace platform
