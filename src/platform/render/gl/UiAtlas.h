#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/ShelfPacker.h"
#include "platform/ui/UiDrawList.h"

namespace platform {
class Resources;
}

namespace platform::gl {

/// One texture for the interface, so that its quads go to the GPU in one draw: the sprites of a folder under
/// Resources, packed and mipmapped once when the atlas is made, a white patch for plain rectangles, and below them
/// room for pixels made at run time (lines of text), copied in when they are new or change. Everything sits in a
/// margin of copies of its own edge texels, so a sprite samples as its own texture would with clamped edges.
/// Run-time pixels are drawn texel for texel and are never sampled from a mipmap level.
class UiAtlas {
 public:
  /// Packs the images directly in `folder` (not its subfolders) that are at most kLargestSprite texels a side; an
  /// image that cannot be read is left out and comes from its own texture as before.
  UiAtlas(const Resources& resources, std::string_view folder);
  ~UiAtlas();
  UiAtlas(const UiAtlas&) = delete;
  UiAtlas& operator=(const UiAtlas&) = delete;

  static constexpr int kLargestSprite = 1024;

  GLuint Texture() const { return texture_; }
  /// Where the sprite at a resource path lies, or nothing when the atlas does not hold it.
  std::optional<UvRect> Sprite(std::string_view resourcePath);
  /// A patch of plain white.
  UvRect White() const { return white_; }
  /// Where the run-time pixels lie, copied in first when they are new or changed; nothing when they have no room
  /// this frame (the caller draws them from a texture of their own).
  std::optional<UvRect> Pixels(const std::shared_ptr<const PixelImage>& pixels);
  /// Once a frame, before the interface is drawn: forgets the pixels that are gone, and after a frame in which some
  /// found no room, empties their region so that those alive pack anew.
  void StartFrame();

 private:
  struct Held {
    std::weak_ptr<const PixelImage> source;
    std::uint64_t version = 0;
    AtlasPlace place;
    int width = 0, height = 0;  // of the room taken, which a changed image may reuse when it fits
  };

  UvRect Uv(AtlasPlace place, int width, int height) const;

  const Resources& resources_;
  std::string folder_;
  GLuint texture_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::map<std::string, UvRect, std::less<>> spritesByFile_;      // file path as found
  std::map<std::string, std::optional<UvRect>, std::less<>> spritesByPath_;  // resource paths asked for
  UvRect white_;
  int pixelsTop_ = 0;  // the first row of the run-time region
  ShelfPacker pixelShelves_;
  std::map<const PixelImage*, Held> pixels_;
  bool pixelsFull_ = false;
};

}  // namespace platform::gl
