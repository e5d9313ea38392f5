#pragma once

#include <string>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Node.h"

namespace testing_support {

/// A component that writes every moment it receives into a shared journal, as "<label>.<moment>".
class Probe : public platform::Component {
 public:
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }

  std::string Label = "probe";
  int Number = 0;
  float Speed = 0;
  platform::Handle<platform::Node> Target;
  platform::Handle<Probe> Partner;

  static void Describe(platform::Fields<Probe>& fields) {
    fields.Field("Label", &Probe::Label)
        .Field("Number", &Probe::Number)
        .Field("Speed", &Probe::Speed)
        .Field("Target", &Probe::Target)
        .Field("Partner", &Probe::Partner);
  }

  /// What the reference fields pointed at when the creation hook ran.
  platform::Node* targetAtCreate = nullptr;
  Probe* partnerAtCreate = nullptr;

  void OnCreate() override {
    targetAtCreate = Target.Get();
    partnerAtCreate = Partner.Get();
    Note("create");
  }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnDestroyed() override { Note("destroyed"); }

 private:
  void Note(const char* moment) { Journal().push_back(Label + "." + moment); }
};

}  // namespace testing_support
