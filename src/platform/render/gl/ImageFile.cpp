/*
 * Decodes an image through SDL and returns its pixels in a vector that holds no reference to SDL's
 * surfaces.
 */
#include "platform/render/gl/ImageFile.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>

namespace platform::gl {

std::optional<PixelImage> ReadImage(const std::filesystem::path& file, std::string& error) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  // RGBA32 fixes the byte order as R, G, B, A on any machine. A failed load skips the conversion,
  // and freeing a null surface does nothing, so both failures meet in the check below.
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = IMG_GetError();
    return std::nullopt;
  }
  PixelImage image{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4), 0};
  // Rows are copied tightly packed, whatever pitch the surface has.
  for (int row = 0; row < rgba->h; ++row) {
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
    std::copy(source, source + rgba->w * 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(row) * rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace platform::gl
