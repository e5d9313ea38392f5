#pragma once

#include <memory>
#include <string>

#include "actors/BaseObjectScene.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Task.h"

struct PlatformInfo;

namespace platform {
class AudioClip;
}  // namespace platform

/// A platform of a block that the endless world keeps and lays again instead of making anew. It drops into place
/// from one height once the hero is near, plays its own landing clip, saves at a save point, and when it falls it
/// drops by physics. It reports no landings to the world builder and never removes itself: once out of view it
/// is cleared (put back standing and deactivated) until its block restores it from a stored platform record.
class PlatformBase : public BaseObjectScene {
 public:
  /// Seconds between a touch of a falling platform and its fall.
  static constexpr double TIME_PLATFORM_WAIT = 0.55;
  /// As for a laid platform; a pooled one is never destroyed, so nothing here waits for it.
  static constexpr double TIME_PLATFORM_DESTROY = 1.0;
  /// The landing clip when the node's audio source brings none, and the pitch it plays at.
  static constexpr const char* kClipPlatform = "Sounds/platform";
  static constexpr float kClipPitch = 2.5f;

  bool IsFall = false;
  bool IsLie = false;
  bool IsSave = false;
  /// Already falling or lying: Mutate leaves it alone.
  bool IsMutated = false;

  static void Describe(platform::Fields<PlatformBase>& fields);

  /// Activates the platform at the record's position (relative to its block) and, when the record says so, makes
  /// it a falling or a lying one.
  void Restore(const PlatformInfo& info);
  /// Puts the platform back as it stood before a fall (collider on, no body) and deactivates it.
  void Clear();
  /// One chance in five, whatever the position, to become a falling or a lying platform; once only.
  void Mutate();
  /// Puts the day or the night material into slot 0; does nothing unless the template gave both.
  void SetDayTheme(bool isDayTheme);

  /// Game time of the latest touch (negative before the first) and where the platform stood then: a pooled run's
  /// restore point, since these platforms report no landings.
  double LastTouchTime() const { return lastTouchTime_; }
  platform::Vec3 LastTouchPosition() const { return lastTouchPosition_; }

  /// The base creation step, the theme materials, and the landing clip on the node's audio source.
  void OnCreate() override;
  /// Runs at the first frame after the first activation only: the drop-in is set up once.
  void OnStart() override;
  void OnUpdate() override;
  void OnCollisionBegin(platform::Node& other) override;
  void OnBecameInvisible() override;

 protected:
  /// The laid position, taken before the first frame.
  platform::Vec3 positionStart;
  std::shared_ptr<const platform::AudioClip> clipPlatform;

 private:
  platform::Task FallAfterTouch();
  /// Makes the platform a falling one (`falling`) or a lying one, with the look of its kind.
  void BecomeSpecial(bool falling);

  std::string materialDayPath_;
  std::string materialNightPath_;
  std::shared_ptr<platform::Material> materialDay;
  std::shared_ptr<platform::Material> materialNight;

  int distanceToStartMove = 70;
  int startPositionY = 50;
  float speedY = 30;
  bool isStart = false;
  bool isFinish = false;
  double lastTouchTime_ = -1;
  platform::Vec3 lastTouchPosition_;
};
