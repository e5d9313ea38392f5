/*
 * Emits one quad over the whole rectangle, as Image does, but also passes on the UV rectangle that
 * picks the part of the texture shown.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/UiGeometry.h"

namespace platform {

void RawImage::Describe(Fields<RawImage>& fields) {
  DescribeGraphic(fields);
  fields.Field("Texture", &RawImage::texture_).Field("UvRect", &RawImage::uv_);
}

void RawImage::Draw(const PixelRect& rect, float, Color tint, std::vector<UiQuad>& out) {
  UiQuad& quad = out.emplace_back();
  quad.rect = rect;
  quad.color = Tinted(tint);
  quad.texture = texture_;
  quad.uv = uv_;
}

}  // namespace platform
