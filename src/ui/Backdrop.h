#pragma once

#include <string>

#include "platform/scene/Handle.h"

namespace platform {
class Node;
}  // namespace platform

/// What stands behind the game in each theme: the day and night backgrounds under the screen camera, each with a
/// picture for a portrait and one for a landscape screen, and the particle effect of each theme (wind by day, stars
/// by night).
class Backdrop {
 public:
  /// Binds the backgrounds under the screen camera (throws LoadError naming a missing node).
  void Bind(const platform::Node& screenCamera);

  /// The theme's background and particles; one effect goes before the other comes.
  void ShowTheme(bool isDayTheme, const platform::Handle<platform::Node>& particlesStar,
                 const platform::Handle<platform::Node>& particlesWind);
  /// Each background takes the picture the scene names for the screen's shape.
  void FitScreen(const std::string& dayPicture, const std::string& nightPicture);

 private:
  platform::Handle<platform::Node> backgroundDay;
  platform::Handle<platform::Node> backgroundNight;
};
