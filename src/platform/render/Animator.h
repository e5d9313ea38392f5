#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/AnimationController.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {

/// The parameters that drive a node's animation clips: integers, bools and triggers, by name. A parameter never
/// set reads 0, false or unset. The clips come from the controller resource (see AnimationController); every
/// frame the animator takes the first transition whose condition holds and plays the current state's clip in
/// scaled game time, so clips stand still while the game is paused.
class Animator : public Component {
 public:
  static void Describe(Fields<Animator>& fields);

  /// Resource path of the animation controller that declares the clips.
  const std::string& Controller() const { return controller_; }
  /// Plays another controller from its first state; on a created animator it is loaded at once (throws LoadError).
  void SetController(std::string resourcePath);

  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  /// A trigger stays set until a clip transition uses it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  /// The state being played: the controller's first until a transition is taken; empty without a controller.
  std::string_view CurrentState() const;
  /// What the current clip does to the node now; the rest pose without a controller.
  const AnimationPose& Pose() const { return pose_; }

  /// Loads the controller; throws LoadError when it is missing or broken.
  void OnCreate() override;
  /// Takes at most one transition, then advances the clip.
  void OnUpdate() override;

 private:
  void LoadController();
  /// True when it took one.
  bool TakeTransition();
  bool Holds(const AnimationController::Transition& transition);

  std::string controller_;
  std::shared_ptr<const AnimationController> clips_;
  int state_ = 0;
  float stateTime_ = 0;
  AnimationPose pose_;
  bool onScene_ = false;  // created: a new controller is loaded at once
  // A parameter was set, or a transition taken, since the transitions were last looked at: with neither, they give
  // what they gave then (none), so most frames skip them.
  bool transitionsStale_ = true;
  std::map<std::string, int, std::less<>> integers_;
  std::map<std::string, bool, std::less<>> bools_;
  std::set<std::string, std::less<>> triggers_;
};

}  // namespace platform
