#pragma once

#include <memory>

#include "actors/BaseObjectScene.h"
#include "core/IHero.h"
#include "platform/Vec3.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Task.h"

class Main;

namespace platform {
class TrailRenderer;
}  // namespace platform

/// The player's body: it jumps one platform forward and one lane to a side when asked, lands on the touched
/// platform's centre line, takes the next jump's side from a lying platform, loses its jump on a falling one, and
/// ends the run when it leaves the camera's view. It also holds the two continue counters.
class Hero : public BaseObjectScene, public IHero {
 public:
  /// Launch velocity of a jump to the right: back at launch height after 0.4 s, 5.14 units forward and aside.
  static constexpr platform::Vec3 JUMP_VELOCITY{12.85f, 32, 12.85f};
  /// Seconds a hero may stand on a falling platform before it loses its jump; the platform drops then too.
  static constexpr double TIME_DISABLE_JUMP = 0.55;

  /// Free continues left.
  int CountContinues = 1;
  /// Continues by rewarded video left.
  int CountContinuesVideo = 0;
  /// On ground from the start of a collision until the next jump.
  bool IsGrounded = false;
  /// The player asks for a jump (a touch is down).
  bool IsJump = false;
  /// Jumping is allowed; lost on a falling platform, given back by a continue.
  bool CanJump = true;
  /// The last platform landed on lies: the next jump goes to the other side.
  bool IsInvertedJump = false;
  /// Jumps made since the scene began.
  int CountJumps = 0;

  static void Describe(platform::Fields<Hero>& fields);

  /// The hero of `main`'s scene, or nullptr when there is no main controller or it has no hero yet.
  static Hero* Of(const Main* main);

  /// Jumps to the right (+1) or left (−1) if it may jump and stands on ground; the first jump starts play.
  void Jump(int direction) override;
  void SetJump(bool isJump) override { IsJump = isJump; }
  void SetJumpDirection(int direction) override { jumpDirection = direction; }
  bool Grounded() const override { return IsGrounded; }
  bool JumpAsked() const override { return IsJump; }
  int JumpsMade() const override { return CountJumps; }
  /// A continue: spends a counter and puts the hero back two units above the restore platform.
  void RestoreHero(platform::Vec3 position, bool isWatchedVideo);
  /// Dark hero on the light day theme, light hero on the night theme.
  void SetTheme(bool isDay);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnCollisionBegin(platform::Node& other) override;
  void OnBecameInvisible() override;

 private:
  platform::Task DisableJump();

  int jumpDirection = 1;
  platform::Vec3 jumpVelocity = JUMP_VELOCITY;
  platform::TaskHandle disableJump;
  platform::Handle<platform::TrailRenderer> trailRenderer;
  std::shared_ptr<platform::Material> matLight;
  std::shared_ptr<platform::Material> matDark;
};
