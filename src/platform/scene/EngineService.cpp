/*
 * By default a service neither holds the frame nor adds quads.
 */
#include "platform/scene/EngineService.h"

namespace platform {

bool EngineService::OnFrameStart(SceneHost&, float) { return false; }

void EngineService::DrawOverlay(PixelSize, std::vector<UiQuad>&) {}

}  // namespace platform
