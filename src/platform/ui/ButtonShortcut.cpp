/*
 * Declares the field through which files name the virtual button.
 */
#include "platform/ui/ButtonShortcut.h"

namespace platform {

void ButtonShortcut::Describe(Fields<ButtonShortcut>& fields) { fields.Field("Input", &ButtonShortcut::input_); }

}  // namespace platform
