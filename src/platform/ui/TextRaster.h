#pragma once

#include <memory>
#include <string>

#include "platform/ui/UiDrawList.h"

namespace platform {

/// How lines of text line up across their width.
enum class LineAlign { kLeft, kCenter, kRight };

/// How a run of text is set.
struct TextStyle {
  /// Height of the type in pixels.
  int pixelSize = 14;
  bool bold = false;
  /// Lines are broken between words to fit this many pixels; 0 breaks them only at line breaks.
  int wrapWidth = 0;
  LineAlign align = LineAlign::kLeft;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// Sets `text` (UTF-8) in DejaVu Sans through SDL_ttf: white glyphs on transparent pixels, so that the quad's
/// colour gives the text its colour. Nothing for an empty text, or when the font cannot be opened (reported once
/// in the log). Needs no video: the fonts are opened on first use.
std::shared_ptr<const PixelImage> RenderText(const std::string& text, const TextStyle& style);

}  // namespace platform
