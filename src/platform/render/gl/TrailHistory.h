#pragma once

#include <deque>
#include <glm/vec3.hpp>
#include <map>

#include "platform/render/TrailRenderer.h"
#include "platform/scene/Handle.h"

namespace platform::gl {

/// Where each trail's node has been: one point whenever it has moved a little, dropped once it is older than the
/// trail's time. The renderer samples every trail once a frame and builds the ribbon from its points.
class TrailHistory {
 public:
  struct Point {
    glm::vec3 position{0};
    double time = 0;
  };

  /// Records the node's position at scene time `now` and returns the trail's points, oldest first; the newest is
  /// always where the node is now.
  const std::deque<Point>& Sample(const TrailRenderer& trail, double now);
  /// Forgets the trails that are gone.
  void ReleaseUnused();

 private:
  struct Track {
    Handle<const TrailRenderer> trail;
    std::deque<Point> points;
  };
  std::map<ObjectId, Track> tracks_;
};

}  // namespace platform::gl
