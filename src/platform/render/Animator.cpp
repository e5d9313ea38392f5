/*
 * Plays a controller's clips on a node, choosing the state from named parameters. Setting a
 * parameter marks the transitions stale; the next OnUpdate then takes at most one transition,
 * advances the state's time and stores the resulting pose for others to read. Once a clip has
 * reached its last key and no transition is pending, an update does almost nothing.
 */
#include "platform/render/Animator.h"

#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneHost.h"

namespace platform {
namespace {

// The maps compare with std::less<>, so a string_view is looked up without building a string.
template <class V>
V ValueOr(const std::map<std::string, V, std::less<>>& values, std::string_view name, V fallback) {
  const auto found = values.find(name);
  return found == values.end() ? fallback : found->second;
}

}  // namespace

void Animator::Describe(Fields<Animator>& fields) { fields.Field("Controller", &Animator::controller_); }

void Animator::SetInteger(std::string_view name, int value) {
  integers_.insert_or_assign(std::string(name), value);
  transitionsStale_ = true;
}

int Animator::GetInteger(std::string_view name) const { return ValueOr(integers_, name, 0); }

void Animator::SetBool(std::string_view name, bool value) {
  bools_.insert_or_assign(std::string(name), value);
  transitionsStale_ = true;
}

bool Animator::GetBool(std::string_view name) const { return ValueOr(bools_, name, false); }

void Animator::SetTrigger(std::string_view name) {
  triggers_.emplace(name);
  transitionsStale_ = true;
}

void Animator::ResetTrigger(std::string_view name) {
  // Clearing a trigger cannot make a condition hold, so the transitions are not marked stale.
  if (const auto found = triggers_.find(name); found != triggers_.end()) triggers_.erase(found);
}

bool Animator::IsTriggerSet(std::string_view name) const { return triggers_.contains(name); }

std::string_view Animator::CurrentState() const {
  return clips_ ? std::string_view(clips_->states[static_cast<std::size_t>(state_)].name) : std::string_view();
}

void Animator::SetController(std::string resourcePath) {
  controller_ = std::move(resourcePath);
  // Before OnCreate just the path is kept, and OnCreate loads it.
  if (onScene_) LoadController();
}

void Animator::OnCreate() {
  onScene_ = true;
  LoadController();
}

void Animator::LoadController() {
  // Loading comes first: if it throws, the old clips, state and pose stay as they were. Parameters
  // set earlier carry over to the new controller.
  clips_ = controller_.empty() ? nullptr : AnimationController::Load(Host().GetResources(), controller_);
  state_ = 0;
  stateTime_ = 0;
  transitionsStale_ = true;
  clipHeld_ = false;
  pose_ = clips_ ? clips_->states.front().PoseAt(0) : AnimationPose{};
}

void Animator::OnUpdate() {
  if (!clips_) return;
  // After a transition the new state's own may hold at once: they are looked at again next frame.
  if (transitionsStale_) transitionsStale_ = TakeTransition();
  if (clipHeld_) return;
  const AnimationController::State& state = clips_->states[static_cast<std::size_t>(state_)];
  stateTime_ += GetScene().DeltaTime();
  pose_ = state.PoseAt(stateTime_);
  // Tested after the pose is written, so the last key's pose is in place before updates stop. A
  // state without keys has length 0 and is held after one update.
  clipHeld_ = stateTime_ >= state.Length();
}

bool Animator::TakeTransition() {
  for (const AnimationController::Transition& transition : clips_->transitions) {
    // The state must be checked before Holds, which uses up a set trigger: otherwise a transition
    // out of another state would swallow it.
    if (transition.from && *transition.from != state_) continue;
    if (!Holds(transition)) continue;
    state_ = transition.to;
    stateTime_ = 0;
    clipHeld_ = false;
    return true;
  }
  return false;
}

bool Animator::Holds(const AnimationController::Transition& transition) {
  using Kind = AnimationController::Transition::Kind;
  switch (transition.kind) {
    case Kind::kInteger:
      return transition.to != state_ && GetInteger(transition.parameter) == transition.equals;
    case Kind::kBool:
      return transition.to != state_ && GetBool(transition.parameter) == (transition.equals != 0);
    case Kind::kTrigger:
      if (!IsTriggerSet(transition.parameter)) return false;
      ResetTrigger(transition.parameter);
      return true;
  }
  return false;
}

}  // namespace platform
