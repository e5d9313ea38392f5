#pragma once

#include "platform/PixelSize.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiDrawList.h"

namespace platform {

/// Fills `list` with what the scene's canvases show on a screen of `screen` pixels, each list back to front:
/// camera-space canvases into `behindScene`, overlay canvases into `overScene`. Within a canvas, parents come
/// before children and a node's graphics in their order on it; a button tints the graphics on its own node.
/// Whatever `list` held before is dropped.
void CollectUi(Scene& scene, PixelSize screen, UiDrawList& list);

}  // namespace platform
