#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Handle.h"

namespace platform {

class Button;

/// Makes its node one more place to press a button that sits elsewhere, typically a row of a menu that holds the
/// button's icon and its caption: a touch on a raycast target of this node, or of a node below it with no nearer
/// button, presses that button. The button decides as if it had been touched itself: when it is not active,
/// enabled and interactable, the touch presses nothing, and the area still covers what lies behind it.
class ButtonArea : public Component {
 public:
  static void Describe(Fields<ButtonArea>& fields);

  /// The button it presses, or nullptr when none is set or it is gone.
  Button* Target() const { return button_.Get(); }

 private:
  Handle<Button> button_;
};

}  // namespace platform
