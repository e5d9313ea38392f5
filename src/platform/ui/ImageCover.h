#pragma once

#include "platform/ui/UiDrawList.h"

namespace platform {

/// What of an image can show: its size, and the smallest box of texels outside which every texel is wholly clear.
/// A cloud, an icon or a line of text leaves a margin of clear texels around what it draws; a quad need not cover
/// that margin to look the same.
struct ImageCover {
  int width = 0;
  int height = 0;
  // The texels [left, right) × [top, bottom), rows from the top; empty when every texel is clear.
  int left = 0, top = 0, right = 0, bottom = 0;

  /// The whole of an image of this size, as if none of it were clear.
  static ImageCover Whole(int width, int height) { return {width, height, 0, 0, width, height}; }
  /// Worked out from the image's alpha, once, when the image is made or loaded.
  static ImageCover Of(const PixelImage& image);

  bool Empty() const { return right <= left || bottom <= top; }
};

/// Cuts a quad that stretches the part `shown` of an image over `rect` to the part of both that the image's cover
/// reaches, widened by `reach` texels on each side (how far the texture's filtering carries a texel). False when
/// nothing of the quad can show. A part that reaches past the image's edges (a repeated texture) is left whole, and
/// so is a quad that would keep more than nine tenths of itself.
bool TrimToCover(PixelRect& rect, UvRect& shown, const ImageCover& cover, float reach);

}  // namespace platform
