#pragma once

/// What the main controller and the input components ask of the hero: its jumps. The hero itself is an actor, a layer
/// above; a component above core that needs the whole hero asks `Hero::Of`.
class IHero {
 public:
  virtual ~IHero() = default;

  /// Jumps to the right (+1) or left (−1) if it may jump and stands on ground; the first jump starts play.
  virtual void Jump(int direction) = 0;
  /// The player asks for a jump (a touch is down), or lets go.
  virtual void SetJump(bool isJump) = 0;
  /// The side of the jumps a held touch asks for: +1 right, −1 left.
  virtual void SetJumpDirection(int direction) = 0;
  /// On ground from the start of a collision until the next jump.
  virtual bool Grounded() const = 0;
  /// A jump is asked for (a touch is down).
  virtual bool JumpAsked() const = 0;
  /// Jumps made since the scene began.
  virtual int JumpsMade() const = 0;
};
