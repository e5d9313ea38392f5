/*
 * Declares the "Button" field, through which a file sets what Target() returns.
 */
#include "platform/ui/ButtonArea.h"

#include "platform/ui/Button.h"

namespace platform {

void ButtonArea::Describe(Fields<ButtonArea>& fields) { fields.Field("Button", &ButtonArea::button_); }

}  // namespace platform
