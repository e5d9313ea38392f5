/*
 * Draws a text as one image on one quad. Draw scales the font size to screen pixels, gets the
 * glyph image for that style from Glyphs, which renders only when the text or style differs from
 * the last, and places it in the rectangle by the anchor. The glyphs are rendered white, so the
 * quad's colour alone decides how they look.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace platform {
namespace {

// Must keep the order of TextAnchor: Read casts an index in this table straight to the enum.
constexpr std::array<std::string_view, 9> kAnchorNames = {"upperLeft",  "upperCenter",  "upperRight",
                                                          "middleLeft", "middleCenter", "middleRight",
                                                          "lowerLeft",  "lowerCenter",  "lowerRight"};

// The enum runs row by row, three to a row: kMiddleRight is 5, so column 2 and row 1.
int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
LineAlign LineAlignOf(TextAnchor anchor) {
  constexpr LineAlign kByColumn[] = {LineAlign::kLeft, LineAlign::kCenter, LineAlign::kRight};
  return kByColumn[Column(anchor)];
}
int Row(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

/// The image's place in `rect` for the anchor, on whole pixels so that the glyphs stay sharp.
PixelRect Place(const PixelRect& rect, const PixelImage& image, TextAnchor anchor) {
  // Column or row 0, 1 or 2, halved, gives none, half or all of the spare space: an image 40 wide
  // in a rectangle 100 wide at x = 10 starts at 10, 40 or 70. An image larger than the rectangle
  // has negative spare space and sticks out of it.
  const auto width = static_cast<float>(image.width);
  const auto height = static_cast<float>(image.height);
  return {std::round(rect.x + (rect.width - width) * static_cast<float>(Column(anchor)) / 2),
          std::round(rect.y + (rect.height - height) * static_cast<float>(Row(anchor)) / 2), width, height};
}

}  // namespace

std::optional<TextAnchor> FieldCodec<TextAnchor>::Read(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  const auto found = std::find(kAnchorNames.begin(), kAnchorNames.end(), value.get<std::string>());
  if (found == kAnchorNames.end()) return std::nullopt;
  return static_cast<TextAnchor>(found - kAnchorNames.begin());
}

void Text::Describe(Fields<Text>& fields) {
  DescribeGraphic(fields);
  fields.Field("Text", &Text::text_)
      .Field("FontSize", &Text::fontSize_)
      .Field("Alignment", &Text::alignment_)
      .Field("Bold", &Text::bold_);
}

void Text::Draw(const PixelRect& rect, float pixelsPerUnit, Color tint, std::vector<UiQuad>& out) {
  // The style holds only the alignment's column, so changing just the row keeps the rendered
  // image.
  const TextStyle style{static_cast<int>(std::lround(static_cast<float>(fontSize_) * pixelsPerUnit)), bold_,
                        static_cast<int>(rect.width), LineAlignOf(alignment_)};
  const auto& glyphs = Glyphs(style);
  // An empty text, or a size that rounds to 0, has no image and adds no quad.
  if (!glyphs) return;
  UiQuad& quad = out.emplace_back();
  quad.rect = Place(rect, *glyphs, alignment_);
  quad.color = Tinted(tint);
  quad.pixels = glyphs;
}

const std::shared_ptr<const PixelImage>& Text::Glyphs(const TextStyle& style) {
  // A render that gave no image is kept too, and is not tried again until the text or style
  // changes.
  if (!rendered_ || rendered_->text != text_ || rendered_->style != style) {
    rendered_ = Rendered{text_, style, RenderText(text_, style)};
  }
  return rendered_->image;
}

}  // namespace platform
