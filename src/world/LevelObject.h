#pragma once

#include "actors/BaseObjectScene.h"

/// A piece of the lane that a world builder lays: a level or a block. It removes itself, with every platform on
/// it, once the camera has left it behind. Its template gives its root a renderer that reaches along the whole
/// piece, so that "out of every camera's view" means "passed".
class LevelObject : public BaseObjectScene {
 public:
  void OnBecameInvisible() override;

 protected:
  LevelObject() = default;
};
