#pragma once

#include "actors/PlatformMove.h"

/// A moving platform that makes its move in two legs, first along z and then along x, faster than a single mover,
/// with no sound and no marker to hide.
class PlatformMoveDouble : public PlatformMove {
 public:
  static void Describe(platform::Fields<PlatformMoveDouble>& fields) { DescribeMove(fields); }

  /// The base creation step, then the faster speed.
  void OnCreate() override;

 protected:
  void CheckMove() override;
  void SetFinishPosition() override;

 private:
  bool isMoveStartX = false;
  bool isMoveStartZ = false;
  bool isMoveFinishX = false;
  bool isMoveFinishZ = false;
  platform::Vec3 positionFinishX;
  platform::Vec3 positionFinishZ;
};
