#pragma once

#include <memory>
#include <vector>

#include "platform/PixelSize.h"

namespace platform {

class Audio;
class Engine;
class EngineService;
class Input;
class MaterialLibrary;
class Resources;
class Scene;
class UiSystem;

/// What the engine offers the scenes it runs, their components and its services: the systems every scene shares,
/// the screen, and a scene's own systems as it is made. The engine sits above every system and implements this; the
/// systems, below it, reach the engine through it alone.
class SceneHost {
 public:
  /// The drawable size in pixels (540 x 960 until the window says otherwise); cameras take their aspect from it.
  PixelSize ScreenSize() const { return screenSize_; }

  virtual Engine& GetEngine() = 0;
  virtual Resources& GetResources() = 0;
  virtual Input& GetInput() = 0;
  virtual UiSystem& GetUi() = 0;
  virtual Audio& GetAudio() = 0;
  virtual MaterialLibrary& GetMaterials() = 0;
  virtual const std::vector<std::unique_ptr<EngineService>>& Services() const = 0;
  /// Scenes count each template they instantiate.
  virtual void CountInstantiation() = 0;
  /// Gives a scene being made the systems it owns (its physics world, its visibility pass).
  virtual void AddSystems(Scene& scene) = 0;

 protected:
  ~SceneHost() = default;

  PixelSize screenSize_{540, 960};
};

}  // namespace platform
