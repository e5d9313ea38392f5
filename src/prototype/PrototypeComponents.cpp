/*
 * Adds the prototype's four component types to the caller's registry, each under a string that is
 * the same as its class name.
 */
#include "prototype/PrototypeComponents.h"

#include "prototype/GameJumper.h"
#include "prototype/JumperStateRelay.h"
#include "prototype/LaneWorld.h"
#include "prototype/LevelCreator.h"

void RegisterPrototypeComponents(platform::ComponentRegistry& registry) {
  registry.Add<GameJumper>("GameJumper");
  registry.Add<JumperStateRelay>("JumperStateRelay");
  registry.Add<LevelCreator>("LevelCreator");
  registry.Add<LaneWorld>("LaneWorld");
}
