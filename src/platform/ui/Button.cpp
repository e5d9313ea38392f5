/*
 * Turns a click into calls on components: the "OnClick" list is walked in order, and each handler
 * looks for its own target, starting at the button's node and climbing through its parents.
 */
#include "platform/ui/Button.h"

#include "platform/Log.h"
#include "platform/scene/Node.h"

namespace platform {

void Button::Describe(Fields<Button>& fields) {
  fields.Field("Interactable", &Button::interactable_)
      .Field("NormalColor", &Button::normalColor_)
      .Field("DisabledColor", &Button::disabledColor_)
      .Field("OnClick", &Button::onClick_);
}

bool Button::Tappable() const { return GetNode().ActiveInHierarchy() && Enabled() && interactable_; }

void Button::Click() {
  for (const ClickHandler* handler : onClick_.handlers) {
    Component* target = nullptr;
    // The climb ends at the first node that yields a target, so a component on the button's own
    // node hides one further up.
    for (const Node* at = &GetNode(); at && !target; at = at->Parent()) target = handler->find(*at);
    if (target) {
      handler->call(*target);
    } else {
      Log::Warning("Button \"" + GetNode().Path() + "\": nothing on its node or above it takes \"" + handler->name +
                   "\"");
    }
  }
}

}  // namespace platform
