#pragma once

#include <string>

#include "platform/Color.h"

namespace platform {

/// How a renderer paints a surface. Loaded from a small file under "Resources/materials" (see MaterialLibrary);
/// every renderer keeps its own copies, so changing one object's material leaves every other object alone.
struct Material {
  /// A printed pattern, so that platform kinds can be told apart without relying on colour.
  enum class Pattern { kNone, kStripes, kDots, kChecks };

  Color color = Color::White();
  /// Resource path of a texture image; empty for none.
  std::string texture;
  Pattern pattern = Pattern::kNone;

  friend bool operator==(const Material&, const Material&) = default;
};

}  // namespace platform
