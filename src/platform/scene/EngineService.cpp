#include "platform/scene/EngineService.h"

#include "platform/engine/Engine.h"

namespace platform {

bool EngineService::OnFrameStart(Engine&, float) { return false; }

void EngineService::DrawOverlay(PixelSize, std::vector<UiQuad>&) {}

}  // namespace platform
