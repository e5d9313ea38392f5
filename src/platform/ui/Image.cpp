/*
 * Emits one quad over the whole rectangle; the pixels per unit go unused, since the sprite is
 * simply stretched.
 */
#include "platform/ui/Image.h"

namespace platform {

void Image::Describe(Fields<Image>& fields) {
  DescribeGraphic(fields);
  fields.Field("Sprite", &Image::sprite_);
}

void Image::Draw(const PixelRect& rect, float, Color tint, std::vector<UiQuad>& out) {
  UiQuad& quad = out.emplace_back();
  quad.rect = rect;
  quad.color = Tinted(tint);
  quad.texture = sprite_;
}

}  // namespace platform
