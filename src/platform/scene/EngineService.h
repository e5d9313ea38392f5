#pragma once

#include <vector>

#include "platform/PixelSize.h"

namespace platform {

class SceneHost;
struct UiQuad;

/// A service the application adds to the engine (the advertising stand-in, say). The engine core knows no service
/// by name, only these hooks into its frame, each a no-op unless overridden.
class EngineService {
 public:
  virtual ~EngineService() = default;

  /// At the start of every frame, once the input is read and before any scene moment, with the real seconds the
  /// frame stands for. Returning true holds the game for this frame: no scene moment runs, no clock or timer
  /// advances, and the frame is only drawn. Every service hears every frame, also when another holds it.
  virtual bool OnFrameStart(SceneHost& engine, float realSeconds);
  /// As a frame is drawn, after the scene and its interface: quads on a screen of `screen` pixels that cover all
  /// the rest.
  virtual void DrawOverlay(PixelSize screen, std::vector<UiQuad>& quads);
};

}  // namespace platform
