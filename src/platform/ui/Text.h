#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextRaster.h"

namespace platform {

/// Where a text sits in its rectangle: a row (upper, middle, lower) and a column (left, center, right).
enum class TextAnchor {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};

/// Files name an anchor "upperLeft", "upperCenter", "upperRight", "middleLeft", … "lowerRight".
template <>
struct FieldCodec<TextAnchor> {
  static constexpr const char* kExpected =
      "\"upperLeft\", \"upperCenter\", \"upperRight\", \"middleLeft\", \"middleCenter\", \"middleRight\", "
      "\"lowerLeft\", \"lowerCenter\" or \"lowerRight\"";
  static std::optional<TextAnchor> Read(const Json& value);
};

/// A line or lines of text in its node's rectangle, broken between words to fit its width. The glyphs are set
/// once and kept until the string, the size, the rectangle's width or the alignment's column (which lines up the
/// lines) changes; a new colour only tints them, a new row only moves them.
/// Not a raycast target unless a file or the code says so, so that a label laid over a button lets its touches
/// through.
class Text : public Graphic {
 public:
  Text() : Graphic(false) {}

  static void Describe(Fields<Text>& fields);

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  /// Height of the type in the node's units (pixels at a scale factor of 1).
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  bool Bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }

  void Draw(const PixelRect& rect, float pixelsPerUnit, Color tint, std::vector<UiQuad>& out) override;

 private:
  struct Rendered {
    std::string text;
    TextStyle style;
    std::shared_ptr<const PixelImage> image;
  };

  const std::shared_ptr<const PixelImage>& Glyphs(const TextStyle& style);

  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::kUpperLeft;
  bool bold_ = false;
  std::optional<Rendered> rendered_;
};

}  // namespace platform
