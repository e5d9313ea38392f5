/*
 * Hands out places in an atlas by filling rows from the left and opening new ones downwards; space
 * is never given back singly.
 */
#include "platform/render/gl/ShelfPacker.h"

namespace platform::gl {

// An align of at least 1 keeps AlignUp from dividing by zero.
ShelfPacker::ShelfPacker(int width, int height, int gutter, int align)
    : width_(width), height_(height), gutter_(gutter < 0 ? 0 : gutter), align_(align < 1 ? 1 : align) {}

std::optional<AtlasPlace> ShelfPacker::Place(int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  // Cells are whole grid steps and start on the grid, so the corner inside its margin does too.
  const int margin = AlignUp(gutter_);
  // With gutter and align both 16, a width of 20 takes 16 + 32 + 16 = 64 texels.
  const int cellWidth = margin + AlignUp(width) + margin;
  const int cellHeight = margin + AlignUp(height) + margin;
  for (Shelf& shelf : shelves_) {
    if (cellHeight > shelf.height || shelf.used + cellWidth > width_) continue;
    const AtlasPlace place{shelf.used + margin, shelf.y + margin};
    shelf.used += cellWidth;
    return place;
  }
  const int top = UsedHeight();
  if (top + cellHeight > height_ || cellWidth > width_) return std::nullopt;
  // A shelf keeps the height of its first rectangle, so taller ones need another shelf.
  shelves_.push_back({top, cellHeight, cellWidth});
  return AtlasPlace{margin, top + margin};
}

int ShelfPacker::UsedHeight() const { return shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height; }

}  // namespace platform::gl
