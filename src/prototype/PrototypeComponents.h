#pragma once

#include "platform/scene/ComponentRegistry.h"

/// Adds the procedural prototype's component types to a registry.
void RegisterPrototypeComponents(platform::ComponentRegistry& registry);
