#include "platform/render/gl/TrailHistory.h"

#include <glm/geometric.hpp>

#include "platform/scene/Node.h"

namespace platform::gl {
namespace {

/// Closer points than this add nothing to the ribbon's shape.
constexpr float kMinSpacing = 0.1f;

}  // namespace

const std::deque<TrailHistory::Point>& TrailHistory::Sample(const TrailRenderer& trail, double now) {
  Track& track = tracks_[trail.Id()];
  if (!track.trail) track = {Handle<const TrailRenderer>(&trail), {}};
  std::deque<Point>& points = track.points;
  // A scene reload starts its clock again; the old points then mean nothing.
  if (!points.empty() && points.back().time > now) points.clear();
  if (!points.empty() && points.back().time == now) return points;  // already sampled for this frame
  const Vec3 at = trail.GetNode().Position();
  const Point head{{at.x, at.y, at.z}, now};
  // The newest point follows the node until the node is far enough from the one before it to leave it behind.
  if (points.size() >= 2 && glm::distance(points[points.size() - 2].position, head.position) < kMinSpacing) {
    points.back() = head;
  } else {
    points.push_back(head);
  }
  while (points.size() > 1 && now - points.front().time > trail.Time()) points.pop_front();
  return points;
}

void TrailHistory::ReleaseUnused() {
  std::erase_if(tracks_, [](const auto& entry) { return !entry.second.trail; });
}

}  // namespace platform::gl
