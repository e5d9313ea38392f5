#pragma once

#include "platform/scene/Component.h"

class InputController : public platform::Component {};
