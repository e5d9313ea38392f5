#pragma once

#include "actors/BaseObjectScene.h"

/// A piece of the lane that a world builder lays: a level or a block. It removes itself, with every platform on
/// it, once the camera has left it behind. Its template gives its root a renderer that reaches along the whole
/// piece, so that "out of every camera's view" means "passed".
class LevelObject : public BaseObjectScene {
 public:
  /// The most platform steps a template may give a piece: far beyond any level, and small enough that a piece's
  /// length (CountPlatforms × 5) and a lane of such pieces stay well inside an int.
  static constexpr int kMaxCountPlatforms = 100'000;

  void OnBecameInvisible() override;

 protected:
  LevelObject() = default;
};
