#pragma once

#include "platform/scene/ComponentRegistry.h"

/// Adds the interface's component types and the click handlers its buttons name in scene files.
void RegisterInterfaceComponents(platform::ComponentRegistry& registry);
