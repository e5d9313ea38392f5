#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

/// Shows a sprite stretched over its node's rectangle, or a plain rectangle of its colour without one.
class Image : public Graphic {
 public:
  Image() : Graphic(true) {}

  static void Describe(Fields<Image>& fields);

  /// Resource path of the sprite ("UI/night"), or empty.
  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string resourcePath) { sprite_ = std::move(resourcePath); }

  void Draw(const PixelRect& rect, float pixelsPerUnit, Color tint, std::vector<UiQuad>& out) override;

 private:
  std::string sprite_;
};

}  // namespace platform
