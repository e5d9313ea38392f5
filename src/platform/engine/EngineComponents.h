#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace platform {

/// Adds the engine's own component types (bodies, colliders, cameras, renderers, audio, UI) to a registry.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace platform
