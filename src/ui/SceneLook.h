#pragma once

#include <string>

#include "platform/scene/ComponentRegistry.h"

/// What a scene other than the adventure says of itself to the interface controller: its own caption, which the
/// title shows in place of a level on a lane that has no levels, and whether it is a night scene, which draws its
/// night sky whatever theme the player has stored (and leaves that stored theme as it is).
class SceneLook : public platform::Component {
 public:
  static void Describe(platform::Fields<SceneLook>& fields);

  /// The scene menu's caption of the scene; empty for a lane of levels, whose title names the level.
  const std::string& Caption() const { return caption_; }
  bool IsNight() const { return isNight_; }

 private:
  std::string caption_;
  bool isNight_ = false;
};
