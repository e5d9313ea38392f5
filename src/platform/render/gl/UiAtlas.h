#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/ShelfPacker.h"
#include "platform/ui/ImageCover.h"
#include "platform/ui/UiDrawList.h"

namespace platform {
class Resources;
}

namespace platform::gl {

/// One texture for the interface, so that its quads go to the GPU in one draw: the sprites of a folder under
/// Resources, packed and mipmapped once when the atlas is made, and a white patch for plain rectangles. Everything
/// sits in a margin of copies of its own edge texels, so a sprite samples as its own texture would with clamped edges.
/// Pixels made at run time (lines of text) keep textures of their own: copying a changed line into a texture this
/// large stalls a frame for a tenth of a second and more on some drivers.
class UiAtlas {
 public:
  /// Packs the images directly in `folder` (not its subfolders) that are at most kLargestSprite texels a side; an
  /// image that cannot be read is left out and comes from its own texture as before.
  UiAtlas(const Resources& resources, std::string_view folder);
  ~UiAtlas();
  UiAtlas(const UiAtlas&) = delete;
  UiAtlas& operator=(const UiAtlas&) = delete;

  static constexpr int kLargestSprite = 1024;
  /// The smaller levels each sprite has, past its own.
  static constexpr int kMipmapLevels = 4;

  /// A sprite in the atlas: where it lies, and what of it can show.
  struct Packed {
    UvRect uv;
    ImageCover cover;
  };

  GLuint Texture() const { return texture_; }
  /// The sprite at a resource path, or nothing when the atlas does not hold it.
  std::optional<Packed> Sprite(std::string_view resourcePath);
  /// A patch of plain white.
  UvRect White() const { return white_; }

 private:
  UvRect Uv(AtlasPlace place, int width, int height) const;

  const Resources& resources_;
  std::string folder_;
  GLuint texture_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::map<std::string, Packed, std::less<>> spritesByFile_;                 // file path as found
  std::map<std::string, std::optional<Packed>, std::less<>> spritesByPath_;  // resource paths asked for
  UvRect white_;
};

}  // namespace platform::gl
