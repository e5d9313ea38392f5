#pragma once

#include "platform/scene/Component.h"

class AudioController : public platform::Component {};
