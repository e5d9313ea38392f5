/*
 * Compares each new size with the recorded one, axis by axis.
 */
#include "platform/ui/SizeWatch.h"

#include <cmath>

namespace platform {

bool SizeWatch::Changed(Vec2 size) {
  const bool changed = size_ && (std::abs(size_->x - size.x) > kTolerance || std::abs(size_->y - size.y) > kTolerance);
  // A difference within the tolerance keeps the old size, so slow drift adds up until it is
  // reported.
  if (!size_ || changed) size_ = size;
  return changed;
}

}  // namespace platform
