/*
 * Adds Main to the component registry under the name "Main".
 */
#include "core/GameComponents.h"

#include "core/Main.h"

void RegisterGameComponents(platform::ComponentRegistry& registry) {
  registry.Add<Main>("Main");
}
