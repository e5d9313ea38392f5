/*
 * Binds a sprite's fields to their names and gives its box, which has no depth because the sprite
 * is flat.
 */
#include "platform/render/SpriteRenderer.h"

namespace platform {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
  fields.Field("Color", &SpriteRenderer::color_)
      .Field("Sprite", &SpriteRenderer::sprite_)
      .Field("Width", &SpriteRenderer::width_)
      .Field("Height", &SpriteRenderer::height_);
}

Bounds SpriteRenderer::LocalBounds() const { return Bounds::FromCenterSize(glm::vec3(0), {width_, height_, 0}); }

}  // namespace platform
