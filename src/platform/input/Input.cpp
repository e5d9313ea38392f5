#include "platform/input/Input.h"

namespace platform {

void Input::BeginFrame() {}

}  // namespace platform
