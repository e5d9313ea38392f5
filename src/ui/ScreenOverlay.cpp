/*
 * Forwards size changes; the base has checked gameInterface before the call.
 */
#include "ui/ScreenOverlay.h"

#include "ui/GameInterface.h"

void ScreenOverlay::OnScreenTransformDimensionsChange() { gameInterface->OnScreenOverlayTransformDimensionsChange(); }
