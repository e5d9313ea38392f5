#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {

/// The parameters that drive a node's animation clips: integers, bools and triggers, by name. A parameter never
/// set reads 0, false or unset. The clips come from the controller resource.
class Animator : public Component {
 public:
  static void Describe(Fields<Animator>& fields);

  /// Resource path of the animation controller that declares the clips.
  const std::string& Controller() const { return controller_; }

  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  /// A trigger stays set until a clip transition uses it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

 private:
  std::string controller_;
  std::map<std::string, int, std::less<>> integers_;
  std::map<std::string, bool, std::less<>> bools_;
  std::set<std::string, std::less<>> triggers_;
};

}  // namespace platform
