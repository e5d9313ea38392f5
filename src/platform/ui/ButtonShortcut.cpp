/*
 * Asks the engine's input at each update and forwards a press to the Button on the same node.
 */
#include "platform/ui/ButtonShortcut.h"

#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"

namespace platform {

void ButtonShortcut::Describe(Fields<ButtonShortcut>& fields) { fields.Field("Input", &ButtonShortcut::input_); }

void ButtonShortcut::OnUpdate() {
  if (!GetEngine().GetInput().WasPressed(input_)) return;
  // Click checks nothing itself, so Tappable comes first; without a Button the press does nothing.
  if (Button* button = GetNode().GetComponent<Button>(); button && button->Tappable()) button->Click();
}

}  // namespace platform
