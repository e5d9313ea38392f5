#pragma once

#include "ui/ScreenOrientation.h"

/// Sits on the camera canvas: the backgrounds follow the screen's shape.
class ScreenCamera : public ScreenOrientation {
 protected:
  void OnScreenTransformDimensionsChange() override;
};
