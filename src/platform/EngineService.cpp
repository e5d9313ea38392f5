/*
 * Makes both hooks harmless by default: the frame is not held and no quads are added.
 */
#include "platform/EngineService.h"

#include "platform/Engine.h"

namespace platform {

bool EngineService::OnFrameStart(Engine&, float) { return false; }

void EngineService::DrawOverlay(PixelSize, std::vector<UiQuad>&) {}

}  // namespace platform
