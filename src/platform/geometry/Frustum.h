#pragma once

#include <cstdint>
#include <cstring>
#include <glm/mat4x4.hpp>

#include "platform/geometry/Bounds.h"

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace platform {

/// The six planes that bound what a camera sees, each facing inward.
class Frustum {
 public:
  /// The frustum of a view-projection matrix whose clip depth runs from -w to w (OpenGL's convention).
  static Frustum FromViewProjection(const glm::mat4& viewProjection);

  enum class Overlap { kOutside, kPartly, kInside };

  /// Where the box lies: wholly outside, partly inside or wholly inside. Boxes just outside a corner may count as
  /// partly inside, never the reverse; a box counts as wholly inside only when it is.
  Overlap Classify(const Bounds& bounds) const {
    Settled settled = kNoneSettled;
    return Classify(bounds, settled);
  }
  /// The box is at least partly inside, as Classify counts it.
  bool Intersects(const Bounds& bounds) const { return Classify(bounds) != Overlap::kOutside; }

  /// Groups of planes a box is known to lie wholly in front of, one bit a group: a box inside that box (a node of a
  /// bounds tree inside its parent's) lies in front of them too and is not tested against them again.
  using Settled = std::uint8_t;
  static constexpr Settled kNoneSettled = 0;
  /// Every plane: a box known to be wholly inside.
  static constexpr Settled kAllSettled = 0b11;

  /// Classify, testing only the planes `settled` leaves open, and adding to it those the box lies wholly in front
  /// of. Gives what Classify(bounds) gives, once every plane is settled or tested.
  Overlap Classify(const Bounds& bounds, Settled& settled) const {
    Lanes min{}, max{};
    std::memcpy(&min, &bounds.min, sizeof bounds.min);
    std::memcpy(&max, &bounds.max, sizeof bounds.max);
    return Classify(min, max, settled);
  }
  /// The same for a box given as its two corners of four floats each (the fourth is not read: a Bullet vector's
  /// layout).
  Overlap Classify(const float* min, const float* max, Settled& settled) const {
    Lanes low, high;
    std::memcpy(&low, min, sizeof low);
    std::memcpy(&high, max, sizeof high);
    return Classify(low, high, settled);
  }

 private:
  // Four planes side by side in one register: the compilers turn arithmetic on these into packed instructions (and
  // into plain ones where the target has none). Written out here, as the bounds tree tests a box this way at each
  // node it looks at.
  using Lanes = float __attribute__((vector_size(16)));
  using Mask = int __attribute__((vector_size(16)));
  static constexpr int kLanes = 4;
  static constexpr int kGroups = 2;
  static_assert(kAllSettled == (1 << kGroups) - 1);

  // The six planes by component, in two groups of four, padded with planes that everything is inside of: x, y, z of
  // the unit normal pointing inside, the distance, and the normal's absolute values (how far a box reaches along it).
  // The side planes come first, the near and far planes after.
  struct Planes {
    Lanes x, y, z, w, reachX, reachY, reachZ;
  };

  /// One bit for each lane of the mask that is set.
  static int LanesSet(Mask mask) {
#if defined(__SSE__)
    return _mm_movemask_ps(reinterpret_cast<__m128>(mask));
#else
    return (mask[0] & 1) | (mask[1] & 2) | (mask[2] & 4) | (mask[3] & 8);
#endif
  }

  enum class Side { kOutside, kAcross, kInFront };
  /// Outside a plane when even the box's corner furthest along the plane's normal is behind it, across it when the
  /// nearest corner is; four planes at a time.
  static Side SideOf(const Planes& group, Lanes centre, Lanes extent) {
    const Lanes distance = group.x * centre[0] + group.y * centre[1] + group.z * centre[2] + group.w;
    const Lanes reach = group.reachX * extent[0] + group.reachY * extent[1] + group.reachZ * extent[2];
    if (LanesSet(distance + reach < 0) != 0) return Side::kOutside;
    return LanesSet(distance - reach < 0) != 0 ? Side::kAcross : Side::kInFront;
  }

  Overlap Classify(Lanes min, Lanes max, Settled& settled) const {
    const Lanes centre = (min + max) * 0.5f;
    const Lanes extent = (max - min) * 0.5f;
    bool across = false;
    for (int i = 0; i < kGroups; ++i) {
      if (settled & (1 << i)) continue;
      const Side side = SideOf(groups_[i], centre, extent);
      if (side == Side::kOutside) return Overlap::kOutside;
      if (side == Side::kAcross) {
        across = true;
      } else {
        settled = static_cast<Settled>(settled | (1 << i));
      }
    }
    return across ? Overlap::kPartly : Overlap::kInside;
  }

  Planes groups_[kGroups];
};

}  // namespace platform
