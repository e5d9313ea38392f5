/*
 * Forwards size changes; the base calls this only with gameInterface found.
 */
#include "ui/ScreenCamera.h"

#include "ui/GameInterface.h"

void ScreenCamera::OnScreenTransformDimensionsChange() { gameInterface->OnScreenCameraTransformDimensionsChange(); }
