#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {

/// Draws a sprite image, tinted by a colour, on a rectangle in its node's xy plane centred on the node.
class SpriteRenderer : public Renderer {
 public:
  static void Describe(Fields<SpriteRenderer>& fields);

  /// The tint; white shows the image as it is.
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  /// Resource path of the sprite image; empty draws a plain rectangle of the colour.
  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string resourcePath) { sprite_ = std::move(resourcePath); }
  /// Width and height in the node's units.
  float Width() const { return width_; }
  float Height() const { return height_; }

 protected:
  Bounds LocalBounds() const override;

 private:
  Color color_ = Color::White();
  std::string sprite_;
  float width_ = 1;
  float height_ = 1;
};

}  // namespace platform
