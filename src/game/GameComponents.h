#pragma once

#include "platform/scene/ComponentRegistry.h"

/// Adds every game component type that scene and template files may name to a registry.
void RegisterGameComponents(platform::ComponentRegistry& registry);
