#pragma once

#include "platform/scene/Component.h"

class Hero : public platform::Component {};
