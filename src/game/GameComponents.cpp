/*
 * Ties the text names used in scene and template files to the C++ component classes, filling one
 * registry that the caller owns.
 */
#include "game/GameComponents.h"

#include "actors/CameraController.h"
#include "actors/Hero.h"
#include "actors/Platform.h"
#include "actors/PlatformBase.h"
#include "actors/PlatformMove.h"
#include "actors/PlatformMoveDouble.h"
#include "core/AdsController.h"
#include "core/AudioController.h"
#include "core/InputController.h"
#include "core/Main.h"
#include "core/TouchController.h"
#include "prototype/PrototypeComponents.h"
#include "ui/InterfaceComponents.h"
#include "world/Block.h"
#include "world/Level.h"
#include "world/World.h"
#include "world/WorldControllerCopy.h"
#include "world/WorldEndless.h"
#include "world/WorldResourceLoader.h"

void RegisterGameComponents(platform::ComponentRegistry& registry) {
  // The string, not the class name, is what files refer to: a class can be renamed freely, but
  // changing its string breaks files that use it.
  registry.Add<Main>("Main");
  registry.Add<Platform>("Platform");
  registry.Add<PlatformMove>("PlatformMove");
  registry.Add<PlatformMoveDouble>("PlatformMoveDouble");
  registry.Add<PlatformBase>("PlatformBase");
  registry.Add<Hero>("Hero");
  registry.Add<CameraController>("CameraController");
  registry.Add<InputController>("InputController");
  // Derives from InputController and runs its steps too, so a node with both would read the axis
  // twice.
  registry.Add<TouchController>("TouchController");
  registry.Add<AudioController>("AudioController");
  registry.Add<AdsController>("AdsController");
  // WorldController has no entry because its pure virtual methods make it impossible to
  // instantiate.
  registry.Add<World>("World");
  registry.Add<WorldEndless>("WorldEndless");
  registry.Add<WorldResourceLoader>("WorldResourceLoader");
  registry.Add<WorldControllerCopy>("WorldControllerCopy");
  registry.Add<Level>("Level");
  registry.Add<Block>("Block");
  // Interface and prototype types add themselves to the same registry.
  RegisterInterfaceComponents(registry);
  RegisterPrototypeComponents(registry);
}
