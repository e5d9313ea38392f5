/*
 * Splits the slide into two legs, the x leg starting only once the z leg has arrived, on top of
 * the base class's start-up, hero check and stepping.
 */
#include "actors/PlatformMoveDouble.h"

void PlatformMoveDouble::OnCreate() {
  PlatformMove::OnCreate();
  speedXZ = 80;
}

void PlatformMoveDouble::SetFinishPosition() {
  positionFinishZ = positionStart;
  if (isMoveUp) positionFinishZ.z += stepZ;
  if (isMoveDown) positionFinishZ.z -= stepZ;
  // Takes the first leg's final z, so the second leg changes x alone.
  positionFinishX = {positionStart.x, positionStart.y, positionFinishZ.z};
  if (isMoveLeft) positionFinishX.x -= stepX;
  if (isMoveRight) positionFinishX.x += stepX;
}

void PlatformMoveDouble::CheckMove() {
  if (isMoveFinishX) return;
  if (isMoveStartX) {
    isMoveFinishX = MoveToward(positionFinishX);
    if (isMoveFinishX) HideMarker();
  } else if (!isMoveStartZ) {
    isMoveStartZ = IsHeroNear();
  } else if (MoveToward(positionFinishZ)) {
    isMoveFinishZ = true;
    isMoveStartX = true;
  }
}
