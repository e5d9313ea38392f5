#pragma once

#include <memory>
#include <optional>
#include <string>

#include "actors/BaseObjectScene.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentRegistry.h"

/// A square the hero lands on. It drops into its laid place as the hero comes near, reports every landing to the
/// world builder, plays the landing sound, saves progress when it is a save point, falls away shortly after a touch
/// when it is a falling one, makes the hero's next jump go the other way when it is a lying one, can turn into one
/// of those two at random, follows the day/night theme and removes itself once the hero has passed it.
class Platform : public BaseObjectScene {
 public:
  using Kinds = platform::KindList<Platform, BaseObjectScene>;
  /// Seconds between the touch of a falling platform and the start of its fall.
  static constexpr double TIME_PLATFORM_WAIT = 0.55;
  /// Seconds between the start of the fall and the removal of the platform.
  static constexpr double TIME_PLATFORM_DESTROY = 1.0;

  bool IsFall = false;
  bool IsLie = false;
  bool IsSave = false;
  /// Already special (or already mutated): Mutate leaves it alone.
  bool IsMutated = false;

  static void Describe(platform::Fields<Platform>& fields) { DescribePlatform(fields); }

  /// By chance, growing with the distance along z, turns the platform into a falling or a lying one; once only.
  void Mutate();
  /// Puts the day or the night material into slot 0; does nothing unless the template gave both.
  void SetDayTheme(bool isDayTheme);

  /// The base creation step, then the theme materials that the template names are loaded.
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void OnCollisionBegin(platform::Node& other) override;

 protected:
  /// Declares the template fields of a platform; subclasses call it from their own Describe.
  template <class T>
  static void DescribePlatform(platform::Fields<T>& fields) {
    fields.template Field<std::string>("materialDay", &Platform::materialDayPath_)
        .template Field<std::string>("materialNight", &Platform::materialNightPath_)
        .template Field<bool>("IsFall", &Platform::IsFall)
        .template Field<bool>("IsLie", &Platform::IsLie)
        .template Field<bool>("IsSave", &Platform::IsSave);
  }

  /// The hero's z, or nothing when the scene has no hero.
  static std::optional<float> HeroZ();

  /// One frame of the drop-in toward the laid place and of the fall.
  void CheckMoveToStartPosition();

  /// The laid position, taken before the first frame.
  platform::Vec3 positionStart;

 private:
  /// Raises a platform far enough ahead so that it drops into its place.
  void SetStartPositionY();
  platform::Task FallAfterTouch();

  std::string materialDayPath_;
  std::string materialNightPath_;
  std::shared_ptr<platform::Material> materialDay;
  std::shared_ptr<platform::Material> materialNight;

  int distanceToStartMove = 70;
  float speedY = 30;
  float speedFall = 50;
  int startPositionY = 8;
  int startPositionNearY = 30;
  bool isStart = false;
  bool isFinish = false;
  bool isStartFall = false;
};
