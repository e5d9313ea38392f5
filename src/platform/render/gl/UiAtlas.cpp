#include "platform/render/gl/UiAtlas.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/render/gl/ImageFile.h"
#include "platform/render/gl/Mipmaps.h"
#include "platform/resources/Resources.h"
#include "platform/scene/LoadError.h"

namespace platform::gl {
namespace {

// Every OpenGL ES 3.0 device takes textures this wide and this tall: the atlas is never larger.
constexpr int kSide = 2048;
// Sprites sit on a grid of 16 texels inside 16 texels of their edges' copies; each of mipmap levels 0 to 4 is made
// from the sprites' own levels, with their edges copied out over what is left of the margin, so a sprite samples
// at every level as its own texture would.
constexpr int kSpriteMargin = 16;
constexpr int kWhiteSide = 16;

struct Loaded {
  std::string file;
  PixelImage image;
  AtlasPlace place;
};

/// Copies `image` to `place` in `atlas`, and its edge texels out over `margin` texels on each side.
void Blit(PixelImage& atlas, const PixelImage& image, AtlasPlace place, int margin) {
  for (int y = -margin; y < image.height + margin; ++y) {
    const int fromY = std::clamp(y, 0, image.height - 1);
    for (int x = -margin; x < image.width + margin; ++x) {
      const int fromX = std::clamp(x, 0, image.width - 1);
      const auto from = static_cast<std::size_t>(fromY * image.width + fromX) * 4;
      const auto to = static_cast<std::size_t>((place.y + y) * atlas.width + place.x + x) * 4;
      std::copy_n(image.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                  atlas.rgba.begin() + static_cast<std::ptrdiff_t>(to));
    }
  }
}

/// Copies `sprite` and its smaller levels to each of the atlas's levels.
void BlitLevels(std::vector<PixelImage>& levels, PixelImage sprite, AtlasPlace place) {
  for (std::size_t level = 0; level < levels.size(); ++level) {
    const int shift = static_cast<int>(level);
    Blit(levels[level], sprite, {place.x >> shift, place.y >> shift}, kSpriteMargin >> shift);
    if (level + 1 < levels.size()) sprite = HalfSize(sprite);
  }
}

/// The readable images directly in a folder under Resources, by the file each resource path finds.
std::vector<Loaded> ReadSprites(const Resources& resources, const std::string& folder) {
  std::vector<Loaded> sprites;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(resources.DataFolder() / "Resources" / folder, error)) {
    if (!entry.is_regular_file(error)) continue;
    std::optional<std::filesystem::path> file;
    try {
      file = resources.Find(folder + "/" + entry.path().stem().string());
    } catch (const LoadError&) {
      continue;  // refused paths are reported when the sprite is asked for, by its own texture
    }
    std::string why;
    std::optional<PixelImage> image = file ? ReadImage(*file, why) : std::nullopt;
    if (!image || image->width > UiAtlas::kLargestSprite || image->height > UiAtlas::kLargestSprite) continue;
    sprites.push_back({file->string(), std::move(*image), {}});
  }
  // Tallest first fills the shelves best; then by file, so that every run packs the same.
  std::sort(sprites.begin(), sprites.end(), [](const Loaded& a, const Loaded& b) {
    return a.image.height != b.image.height ? a.image.height > b.image.height : a.file < b.file;
  });
  return sprites;
}

}  // namespace

UiAtlas::UiAtlas(const Resources& resources, std::string_view folder) : resources_(resources), folder_(folder) {
  std::vector<Loaded> sprites = ReadSprites(resources, folder_);
  ShelfPacker shelves(kSide, kSide, kSpriteMargin, kSpriteMargin);
  const std::optional<AtlasPlace> white = shelves.Place(kWhiteSide, kWhiteSide);
  std::erase_if(sprites, [&](Loaded& sprite) {
    const auto place = shelves.Place(sprite.image.width, sprite.image.height);
    if (place) sprite.place = *place;
    return !place;
  });
  width_ = kSide;
  height_ = shelves.UsedHeight();

  std::vector<PixelImage> levels;
  for (int level = 0; level <= UiAtlas::kMipmapLevels; ++level) {
    const int width = width_ >> level, height = height_ >> level;
    levels.push_back({width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0), 0});
  }
  BlitLevels(levels, {kWhiteSide, kWhiteSide, std::vector<std::uint8_t>(kWhiteSide * kWhiteSide * 4, 255), 0}, *white);
  white_ = Uv({white->x + kWhiteSide / 4, white->y + kWhiteSide / 4}, kWhiteSide / 2, kWhiteSide / 2);
  for (const Loaded& sprite : sprites) {
    BlitLevels(levels, sprite.image, sprite.place);
    spritesByFile_.emplace(
        sprite.file, Packed{Uv(sprite.place, sprite.image.width, sprite.image.height), ImageCover::Of(sprite.image)});
  }

  const KeepTextureBinding kept;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  UploadLevels(levels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

UiAtlas::~UiAtlas() { glDeleteTextures(1, &texture_); }

UvRect UiAtlas::Uv(AtlasPlace place, int width, int height) const {
  const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
  return {static_cast<float>(place.x) / w, static_cast<float>(place.y) / h, static_cast<float>(width) / w,
          static_cast<float>(height) / h};
}

std::optional<UiAtlas::Packed> UiAtlas::Sprite(std::string_view resourcePath) {
  auto found = spritesByPath_.find(resourcePath);
  if (found == spritesByPath_.end()) {
    std::optional<Packed> sprite;
    try {
      const std::optional<std::filesystem::path> file = resources_.Find(resourcePath);
      const auto packed = file ? spritesByFile_.find(file->string()) : spritesByFile_.end();
      if (packed != spritesByFile_.end()) sprite = packed->second;
    } catch (const LoadError&) {
      // Not here: its own texture reports it.
    }
    found = spritesByPath_.emplace(std::string(resourcePath), sprite).first;
  }
  return found->second;
}

}  // namespace platform::gl
