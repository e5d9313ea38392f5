#pragma once

#include "platform/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/ClickHandlers.h"

namespace platform {

/// Makes its node clickable: a touch that begins and ends on it (on a raycast-target graphic of its node or of a
/// node below it, with nothing hit in front) calls its "OnClick" handlers in order. The graphics on its own node are
/// tinted with the normal colour while it is interactable and the disabled colour while it is not; one that is not
/// interactable takes no clicks and still covers what lies behind it.
class Button : public Component {
 public:
  static void Describe(Fields<Button>& fields);

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  Color NormalColor() const { return normalColor_; }
  void SetNormalColor(Color color) { normalColor_ = color; }
  Color DisabledColor() const { return disabledColor_; }
  void SetDisabledColor(Color color) { disabledColor_ = color; }

  /// A tap could press it now: its node is active in the scene, and it is enabled and interactable.
  bool Tappable() const;

  /// The tint of the graphics on its node now.
  Color Tint() const { return interactable_ ? normalColor_ : disabledColor_; }

  /// Clicks it as a tap does: calls every handler on the nearest component of its type on this node or above; one
  /// that finds none is reported in the log. It checks nothing: a caller standing in for a tap asks first whether
  /// the button is Tappable.
  void Click();

 private:
  bool interactable_ = true;
  Color normalColor_ = Color::White();
  Color disabledColor_{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
  ClickHandlerList onClick_;
};

}  // namespace platform
