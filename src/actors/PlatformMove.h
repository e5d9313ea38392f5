#pragma once

#include "actors/Platform.h"

/// A platform that slides, once, to another place as the hero comes near: grid steps to the left or right and/or
/// forward or back, in a straight line. Its template says where and how near; when it arrives it hides its marker.
class PlatformMove : public Platform {
 public:
  using Kinds = platform::KindList<PlatformMove, Platform>;
  static void Describe(platform::Fields<PlatformMove>& fields) { DescribeMove(fields); }

  bool isMoveLeft = false;
  bool isMoveRight = false;
  bool isMoveUp = false;
  bool isMoveDown = false;
  int stepScaleX = 1;
  int stepScaleZ = 1;
  /// Grid steps before the platform at which the hero sets it off.
  int distanceScaleToMove = 1;

  void OnStart() override;
  /// The drop-in and fall step of every platform, then the move step.
  void OnUpdate() override;

 protected:
  template <class T>
  static void DescribeMove(platform::Fields<T>& fields) {
    DescribePlatform(fields);
    fields.template Field<bool>("isMoveLeft", &PlatformMove::isMoveLeft)
        .template Field<bool>("isMoveRight", &PlatformMove::isMoveRight)
        .template Field<bool>("isMoveUp", &PlatformMove::isMoveUp)
        .template Field<bool>("isMoveDown", &PlatformMove::isMoveDown)
        .template Field<int>("stepScaleX", &PlatformMove::stepScaleX)
        .template Field<int>("stepScaleZ", &PlatformMove::stepScaleZ)
        .template Field<int>("distanceScaleToMove", &PlatformMove::distanceScaleToMove);
  }

  /// One frame of the move.
  virtual void CheckMove();
  /// Works out where the move ends from the laid position and the flags.
  virtual void SetFinishPosition();

  /// Whether the hero has come near enough to set the platform off.
  bool IsHeroNear() const;
  /// Moves one frame's length at speedXZ toward `target`; true when the platform already stood on it.
  bool MoveToward(platform::Vec3 target);
  /// Hides the mark that tells the platform will move (the first sprite in its tree): it has moved.
  void HideMarker();

  int stepX = 0;
  int stepZ = 0;
  int distanceToMove = 0;
  float speedXZ = 60;

 private:
  bool isMoveStart = false;
  bool isMoveFinish = false;
  platform::Vec3 positionFinish;
};
