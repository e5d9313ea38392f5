#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {

/// A key for the button on its node: a press of the virtual button it names ("Back": Escape or a game pad's back
/// button; "Pause": a game pad's start) clicks that button as a tap would. One press clicks one button: of the
/// buttons with a shortcut for it that a tap on their middle would press now, the one drawn on top, so that a
/// panel's own shortcut goes before those of what it covers and a covered button takes none. The interface reads
/// the presses every frame (UiSystem), also while time stands still; a node may carry one shortcut a virtual button.
class ButtonShortcut : public Component {
 public:
  static void Describe(Fields<ButtonShortcut>& fields);

  /// The virtual button's name.
  const std::string& VirtualButton() const { return input_; }

 private:
  std::string input_;
};

}  // namespace platform
