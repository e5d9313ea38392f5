#pragma once

#include <optional>
#include <vector>

namespace platform::gl {

/// A place in an atlas, in texels from its top left.
struct AtlasPlace {
  int x = 0, y = 0;
};

/// Places rectangles in rows ("shelves") across a region of an atlas, each with a margin of `gutter` texels on
/// every side that nothing else takes, its corner on a multiple of `align` (so that the first few mipmap levels
/// of a rectangle are made of its own texels alone). A rectangle goes on the first shelf it fits, a new shelf opens
/// below the last one, and one that fits nowhere is refused.
class ShelfPacker {
 public:
  ShelfPacker(int width, int height, int gutter, int align);

  /// The corner of a `width` × `height` rectangle (its gutter outside it), or nothing when it does not fit.
  std::optional<AtlasPlace> Place(int width, int height);
  /// Forgets every place given.
  void Clear() { shelves_.clear(); }
  /// The lowest texel row any shelf reaches, gutters included.
  int UsedHeight() const;

 private:
  struct Shelf {
    int y = 0;       // top, gutter included
    int height = 0;  // gutter included
    int used = 0;    // texels taken from the left, gutters included
  };

  int AlignUp(int value) const { return (value + align_ - 1) / align_ * align_; }

  int width_;
  int height_;
  int gutter_;
  int align_;
  std::vector<Shelf> shelves_;
};

}  // namespace platform::gl
