#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/gl/GlApi.h"
#include "platform/ui/ImageCover.h"
#include "platform/ui/UiDrawList.h"

namespace platform {
class Resources;
}

namespace platform::gl {

/// The textures the renderer samples: images by resource path (PNG and the other formats SDL2_image reads),
/// each uploaded once, and pixels made at run time, uploaded again when their version changes and released
/// when nobody holds them any more. A missing or unreadable image is reported once in the log, naming the path,
/// and draws as plain white.
class TextureCache {
 public:
  explicit TextureCache(const Resources& resources);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// A 1 × 1 white texture, for surfaces without an image.
  GLuint White() const { return white_.texture; }
  /// The image at a resource path; White() for an empty path.
  GLuint Get(std::string_view resourcePath);
  GLuint Get(const std::shared_ptr<const PixelImage>& pixels);
  /// What of the image can show, worked out once as it is loaded or made; an empty path or an image that cannot be
  /// read covers its one white texel.
  const ImageCover& Cover(std::string_view resourcePath);
  const ImageCover& Cover(const std::shared_ptr<const PixelImage>& pixels);
  /// Releases the run-time images that are gone; once a frame.
  void ReleaseUnused();

 private:
  struct Loaded {
    GLuint texture = 0;
    ImageCover cover;
  };
  struct Uploaded {
    std::weak_ptr<const PixelImage> source;
    std::uint64_t version = 0;
    Loaded loaded;
  };

  const Loaded& Find(std::string_view resourcePath);
  const Loaded& Find(const std::shared_ptr<const PixelImage>& pixels);
  Loaded Load(std::string_view resourcePath);

  const Resources& resources_;
  Loaded white_;
  std::map<std::string, Loaded, std::less<>> byPath_;
  std::map<const PixelImage*, Uploaded> byPixels_;
};

}  // namespace platform::gl
