/*
 * Slides a platform once from its laid place to a finish fixed at start. Each frame the inherited
 * drop-in and fall step runs first, then the move step, which waits for the hero, slides, and
 * stops for good on arrival.
 */
#include "actors/PlatformMove.h"

#include "core/AudioController.h"
#include "core/Main.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

using platform::Vec3;

void PlatformMove::OnStart() {
  // Must come first: it records positionStart, which SetFinishPosition needs, before it may raise
  // the platform.
  Platform::OnStart();
  stepX = 5 * stepScaleX;
  stepZ = 5 * stepScaleZ;
  // One unit short of the grid distance: a scale of 1 gives 4, so a hero exactly one step (5
  // units) behind does not trigger it yet.
  distanceToMove = 5 * distanceScaleToMove - 1;
  SetFinishPosition();
}

void PlatformMove::OnUpdate() {
  CheckMoveToStartPosition();
  CheckMove();
}

void PlatformMove::SetFinishPosition() {
  positionFinish = positionStart;
  // Opposite flags cancel out.
  if (isMoveLeft) positionFinish.x -= stepX;
  if (isMoveRight) positionFinish.x += stepX;
  if (isMoveUp) positionFinish.z += stepZ;
  if (isMoveDown) positionFinish.z -= stepZ;
}

void PlatformMove::CheckMove() {
  if (isMoveFinish) return;
  if (isMoveStart) {
    if (MoveToward(positionFinish)) {
      isMoveFinish = true;
      HideMarker();
    }
    return;
  }
  if (IsHeroNear()) {
    // The move itself begins next frame.
    isMoveStart = true;
    if (AudioController* audio = Main::Instance()->GetAudioController()) {
      audio->PlayClip(AudioController::GameSound::PlatformMove);
    }
  }
}

void PlatformMove::HideMarker() {
  auto* marker = GetNode().GetComponentInChildren<platform::SpriteRenderer>();
  if (marker) marker->GetNode().SetActive(false);
}

bool PlatformMove::IsHeroNear() const {
  const std::optional<float> heroZ = HeroZ();
  return heroZ && Position().z - *heroZ < distanceToMove;
}

bool PlatformMove::MoveToward(Vec3 target) {
  const Vec3 position = Position();
  // The step that arrives still returns false; the next call reports the arrival.
  if (position == target) return true;
  SetPosition(Vec3::MoveTowards(position, target, speedXZ * GetScene().DeltaTime()));
  return false;
}
