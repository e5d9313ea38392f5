#pragma once

#include "ui/ScreenOrientation.h"

/// Sits on the overlay canvas: its scaling follows the screen's shape.
class ScreenOverlay : public ScreenOrientation {
 protected:
  void OnScreenTransformDimensionsChange() override;
};
