#pragma once

#include "platform/Vec3.h"

/// One platform of a block as the level data files store it. Pooled platforms are placed from `Position` and take
/// `IsFall` and `IsLie`; the move members are carried for the moving platforms' sake.
struct PlatformInfo {
  /// Where the platform stands in the frame of the block that holds it.
  platform::Vec3 Position;
  bool IsFall = false;
  bool IsLie = false;
  bool IsSave = false;
  bool IsMoveLeft = false;
  bool IsMoveRight = false;
  bool IsMoveUp = false;
  bool IsMoveDown = false;
  int StepScaleX = 1;
  int StepScaleZ = 1;
  int DistanceScaleToMove = 1;
};
