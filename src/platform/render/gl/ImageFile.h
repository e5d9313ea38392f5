#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/ui/UiDrawList.h"

namespace platform::gl {

/// The pixels of an image file (PNG and the other formats SDL2_image reads) as tightly packed RGBA rows from the
/// top, or nothing, with `error` saying why.
std::optional<PixelImage> ReadImage(const std::filesystem::path& file, std::string& error);

}  // namespace platform::gl
