#pragma once

#include <optional>

#include "platform/ui/UiGeometry.h"

namespace platform {

/// The size a node's rectangle had when it was last laid out in an active tree, so that a change can be told.
class SizeWatch {
 public:
  /// Differences below this many canvas units are rounding, not a change.
  static constexpr float kTolerance = 0.001f;

  /// Records `size`; true when a size was recorded before and this one differs from it.
  bool Changed(Vec2 size);

 private:
  std::optional<Vec2> size_;
};

}  // namespace platform
