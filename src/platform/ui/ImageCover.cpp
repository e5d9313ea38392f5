#include "platform/ui/ImageCover.h"

#include <algorithm>
#include <cstddef>

namespace platform {
namespace {

/// A quad is cut only when what it keeps is at most this share of it.
constexpr float kLeastCut = 0.9f;

/// Cuts [start, start + length) of the screen, showing [from, from + span) of the image, to the part that shows no
/// more than [low, high) of it. An end that is not cut stays where it was.
void Cut(float& start, float& length, float& from, float& span, float low, float high) {
  const float perUnit = length / span;
  const float end = start + length, to = from + span;
  float newStart = start, newEnd = end, newFrom = from, newTo = to;
  if (low > from) {
    newStart = start + (low - from) * perUnit;
    newFrom = low;
  }
  if (high < to) {
    newEnd = start + (high - from) * perUnit;
    newTo = high;
  }
  start = newStart;
  length = newEnd - newStart;
  from = newFrom;
  span = newTo - newFrom;
}

}  // namespace

ImageCover ImageCover::Of(const PixelImage& image) {
  ImageCover cover{image.width, image.height, image.width, image.height, 0, 0};
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* row = image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4;
    for (int x = 0; x < image.width; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      cover.left = std::min(cover.left, x);
      cover.right = std::max(cover.right, x + 1);
      cover.top = std::min(cover.top, y);
      cover.bottom = y + 1;
    }
  }
  if (cover.Empty()) cover.left = cover.top = cover.right = cover.bottom = 0;
  return cover;
}

bool TrimToCover(PixelRect& rect, UvRect& shown, const ImageCover& cover, float reach) {
  if (cover.width <= 0 || cover.height <= 0 || rect.width <= 0 || rect.height <= 0) return true;
  if (shown.width <= 0 || shown.height <= 0 || shown.x < 0 || shown.y < 0 || shown.x + shown.width > 1 ||
      shown.y + shown.height > 1) {
    return true;
  }
  if (cover.Empty()) return false;
  const auto w = static_cast<float>(cover.width), h = static_cast<float>(cover.height);
  const float left = (static_cast<float>(cover.left) - reach) / w;
  const float right = (static_cast<float>(cover.right) + reach) / w;
  const float top = (static_cast<float>(cover.top) - reach) / h;
  const float bottom = (static_cast<float>(cover.bottom) + reach) / h;
  if (left <= shown.x && right >= shown.x + shown.width && top <= shown.y && bottom >= shown.y + shown.height) {
    return true;  // covers all it shows: nothing to cut, and the quad stays exactly as it was
  }
  if (right <= shown.x || left >= shown.x + shown.width || bottom <= shown.y || top >= shown.y + shown.height) {
    return false;
  }
  PixelRect cutRect = rect;
  UvRect cutShown = shown;
  if (left > shown.x || right < shown.x + shown.width) {
    Cut(cutRect.x, cutRect.width, cutShown.x, cutShown.width, left, right);
  }
  if (top > shown.y || bottom < shown.y + shown.height) {
    Cut(cutRect.y, cutRect.height, cutShown.y, cutShown.height, top, bottom);
  }
  // A cut that keeps most of the quad saves little, and its new corners give the texture coordinates between them
  // other last bits, which can move an edge's colour by a step: the quad stays as it was.
  if (cutRect.width * cutRect.height > kLeastCut * rect.width * rect.height) return true;
  rect = cutRect;
  shown = cutShown;
  return true;
}

}  // namespace platform
