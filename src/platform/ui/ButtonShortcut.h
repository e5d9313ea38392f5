#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {

/// A key for the button on its node: when the virtual button it names ("Pause": Escape or a game pad's start) is
/// pressed, it clicks that button as a tap would, if a tap could press it now (Button::Tappable). Read every frame,
/// also while time stands still.
class ButtonShortcut : public Component {
 public:
  static void Describe(Fields<ButtonShortcut>& fields);

  void OnUpdate() override;

 private:
  std::string input_;
};

}  // namespace platform
