#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

/// Shows a texture, or the part of it that `Uv` picks, stretched over its node's rectangle.
class RawImage : public Graphic {
 public:
  RawImage() : Graphic(true) {}

  static void Describe(Fields<RawImage>& fields);

  /// Resource path of the texture ("UI/day_portrait"), or empty for a plain rectangle of the colour.
  const std::string& Texture() const { return texture_; }
  void SetTexture(std::string resourcePath) { texture_ = std::move(resourcePath); }
  /// The part of the texture shown ("UvRect" in files); the whole texture by default.
  UvRect Uv() const { return uv_; }
  void SetUv(UvRect uv) { uv_ = uv; }

  void Draw(const PixelRect& rect, float pixelsPerUnit, Color tint, std::vector<UiQuad>& out) override;

 private:
  std::string texture_;
  UvRect uv_;
};

}  // namespace platform
