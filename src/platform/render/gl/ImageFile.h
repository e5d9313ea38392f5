#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/UiDrawList.h"

namespace platform::gl {

/// The largest picture the game reads, refused by the size its header gives before a pixel of it is decoded: sixteen
/// times the pixels of the game's largest (a 1280 x 720 background) and more, so that no real sprite comes near it,
/// while a file of a few bytes that would decode to gigabytes is named and refused.
struct ImageLimits {
  static constexpr std::uint64_t kPixels = 4096 * 4096;
  static constexpr std::uint32_t kSide = 8192;
  static constexpr std::uintmax_t kFileBytes = 64 * 1024 * 1024;
};

/// Why a PNG file's bytes are not a picture the game reads (not a PNG, or past ImageLimits by its header), or nothing.
std::optional<std::string> CheckImageHeader(std::string_view bytes);

/// The pixels of a PNG file as tightly packed RGBA rows from the top, or nothing, with `error` saying why (without
/// the file's name). The file is read as an outside file (a regular file, bounded) and checked by its header first.
std::optional<PixelImage> ReadImage(const std::filesystem::path& file, std::string& error);

}  // namespace platform::gl
