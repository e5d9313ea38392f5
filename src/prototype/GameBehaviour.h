#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "prototype/GameJumper.h"

/// The base of prototype components that need the prototype's game controller: when created it finds the first
/// one in the scene. A scene without one leaves `game` empty.
class GameBehaviour : public platform::Component {
 public:
  using Kinds = platform::KindList<GameBehaviour>;
  platform::Handle<GameJumper> game;

  /// Subclasses with a creation step of their own call this first.
  void OnCreate() override;
};
