#pragma once

#include "game/GameComponents.h"
#include "platform/engine/EngineComponents.h"
#include "platform/scene/ComponentRegistry.h"

/// Every component type the game's files may name, as the game registers them: made once for the whole fuzz run.
inline const platform::ComponentRegistry& GameRegistry() {
  static const platform::ComponentRegistry registry = [] {
    platform::ComponentRegistry made;
    platform::RegisterEngineComponents(made);
    RegisterGameComponents(made);
    return made;
  }();
  return registry;
}
