/*
 * Hands out a texture and its ImageCover for an image, uploading on first use. Both kinds of
 * lookup go through a Find: paths are loaded from disk and kept until the cache is destroyed,
 * while run-time pixels are keyed by address and checked against a weak pointer and a version.
 * Whatever cannot be used falls back to white_. Uploading and deleting both need the GL context
 * current, in the constructor and destructor too.
 */
#include "platform/render/gl/TextureCache.h"

#include "platform/Log.h"
#include "platform/render/gl/ImageFile.h"
#include "platform/render/gl/Mipmaps.h"
#include "platform/resources/Resources.h"
#include "platform/scene/LoadError.h"

namespace platform::gl {
namespace {

/// Every level down to 1 × 1.
constexpr int kAllLevels = 1000;

GLuint Upload(const PixelImage& image, bool mipmaps) {
  const KeepTextureBinding kept;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // A last level of 0 uploads the image alone, without smaller levels.
  UploadMipmapped(image, mipmaps ? kAllLevels : 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

TextureCache::TextureCache(const Resources& resources) : resources_(resources) {
  white_ = {Upload(PixelImage{1, 1, {255, 255, 255, 255}, 0}, false), ImageCover::Whole(1, 1)};
}

TextureCache::~TextureCache() {
  glDeleteTextures(1, &white_.texture);
  for (const auto& [path, loaded] : byPath_) {
    // Paths that failed to load carry the white texture's name, which is already deleted above.
    if (loaded.texture != white_.texture) glDeleteTextures(1, &loaded.texture);
  }
  for (const auto& [key, uploaded] : byPixels_) glDeleteTextures(1, &uploaded.loaded.texture);
}

GLuint TextureCache::Get(std::string_view resourcePath) { return Find(resourcePath).texture; }

const ImageCover& TextureCache::Cover(std::string_view resourcePath) { return Find(resourcePath).cover; }

const TextureCache::Loaded& TextureCache::Find(std::string_view resourcePath) {
  if (resourcePath.empty()) return white_;
  auto found = byPath_.find(resourcePath);
  // A failed load is stored as well, as a copy of white_, so the path is neither tried nor logged
  // again. Map entries stay in place, so references handed out earlier survive the insertion.
  if (found == byPath_.end()) found = byPath_.emplace(std::string(resourcePath), Load(resourcePath)).first;
  return found->second;
}

TextureCache::Loaded TextureCache::Load(std::string_view resourcePath) {
  std::optional<std::filesystem::path> file;
  try {
    file = resources_.Find(resourcePath);
  } catch (const LoadError& error) {
    Log::Error(error.what());
    return white_;
  }
  if (!file) {
    Log::Error("no image \"" + std::string(resourcePath) + "\" under " +
               (resources_.DataFolder() / "Resources").string());
    return white_;
  }
  std::string error;
  const std::optional<PixelImage> image = ReadImage(*file, error);
  if (!image) {
    Log::Error(file->string() + ": cannot be read as an image: " + error);
    return white_;
  }
  return {Upload(*image, true), ImageCover::Of(*image)};
}

GLuint TextureCache::Get(const std::shared_ptr<const PixelImage>& pixels) { return Find(pixels).texture; }

const ImageCover& TextureCache::Cover(const std::shared_ptr<const PixelImage>& pixels) { return Find(pixels).cover; }

const TextureCache::Loaded& TextureCache::Find(const std::shared_ptr<const PixelImage>& pixels) {
  // A 3 × 2 image needs 24 bytes; with fewer, the upload would read past the end.
  if (!pixels || pixels->width <= 0 || pixels->height <= 0 ||
      pixels->rgba.size() < static_cast<std::size_t>(pixels->width) * pixels->height * 4) {
    return white_;
  }
  // A pixel image seen for the first time gets an empty entry with texture 0, which fails the test
  // below and is uploaded. Pixels changed in place are noticed only through a new version.
  Uploaded& uploaded = byPixels_[pixels.get()];
  // A new image may come at the address of one that is gone: the weak pointer tells them apart.
  if (uploaded.loaded.texture && uploaded.source.lock() == pixels && uploaded.version == pixels->version) {
    return uploaded.loaded;
  }
  if (uploaded.loaded.texture) glDeleteTextures(1, &uploaded.loaded.texture);
  uploaded = {pixels, pixels->version, {Upload(*pixels, false), ImageCover::Of(*pixels)}};
  return uploaded.loaded;
}

// The cache holds pixels only weakly, so an entry expires with its last outside owner; its texture
// must be deleted before the entry goes, or its name is lost.
void TextureCache::ReleaseUnused() {
  std::erase_if(byPixels_, [](const auto& entry) {
    if (!entry.second.source.expired()) return false;
    glDeleteTextures(1, &entry.second.loaded.texture);
    return true;
  });
}

}  // namespace platform::gl
