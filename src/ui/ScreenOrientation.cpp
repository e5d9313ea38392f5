/*
 * Finds the controller and passes size changes to the subclass hook, which can therefore use
 * gameInterface unchecked.
 */
#include "ui/ScreenOrientation.h"

#include "platform/scene/Scene.h"
#include "ui/GameInterface.h"

void ScreenOrientation::OnStart() {
  gameInterface = GetScene().FindComponent<GameInterface>();
  OnRectSizeChanged();
}

void ScreenOrientation::OnRectSizeChanged() {
  if (gameInterface) OnScreenTransformDimensionsChange();
}
