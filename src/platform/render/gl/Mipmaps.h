#pragma once

#include <vector>

#include "platform/render/gl/GlApi.h"
#include "platform/ui/UiDrawList.h"

namespace platform::gl {

/// The next smaller level of a mipmap: half the size on each side (rounded down, at least 1), each texel filtered
/// from the texels of the level above it that it covers, as a linear blit of the whole image would.
PixelImage HalfSize(const PixelImage& image);

/// Uploads `levels` to the bound 2D texture as its mipmap levels from 0 on, and has the texture sample them all.
void UploadLevels(const std::vector<PixelImage>& levels);

/// Uploads `image` to the bound 2D texture as its level 0 and, below it, levels made by HalfSize down to
/// `lastLevel` or to 1 × 1, whichever comes first, and has the texture sample them. Made on the CPU: the driver's
/// own mipmap making costs the first frame on a software renderer more than all the rest of it.
void UploadMipmapped(const PixelImage& image, int lastLevel);

}  // namespace platform::gl
