#include "app/PlayerView.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "actors/LandingPlatform.h"
#include "actors/Platform.h"
#include "actors/PlatformMove.h"
#include "app/LaneAhead.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "world/World.h"

namespace app {
namespace {

constexpr float kStep = static_cast<float>(World::PLATFORM_WIDTH);
/// How far behind and ahead of the hero the view looks; the camera shows no more than this of the lane.
constexpr float kBehind = 2 * kStep;
constexpr float kAhead = 20 * kStep;
/// A platform drawn this close to a lane and row stands there, to the eye.
constexpr float kOnGrid = 0.6f;

/// The point's place on the screen in normalised coordinates (−1 … 1, y up), when the camera shows it.
std::optional<glm::vec2> OnScreen(const platform::Camera& camera, platform::Vec3 point) {
  const glm::vec4 clip = camera.ViewProjection() * glm::vec4(point.x, point.y, point.z, 1);
  if (clip.w <= 0) return std::nullopt;
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  if (std::abs(ndc.x) > 1 || std::abs(ndc.y) > 1 || ndc.z > 1) return std::nullopt;
  return glm::vec2(ndc);
}

/// Where the screen point lies on the level plane at height `y`: the point of the scene the eye takes it for.
std::optional<platform::Vec3> OntoPlane(const platform::Camera& camera, glm::vec2 screen, float y) {
  const glm::mat4 back = glm::inverse(camera.ViewProjection());
  glm::vec4 near = back * glm::vec4(screen, -1, 1);
  glm::vec4 far = back * glm::vec4(screen, 1, 1);
  near /= near.w;
  far /= far.w;
  if (std::abs(far.y - near.y) < 1e-6f) return std::nullopt;
  const float t = (y - near.y) / (far.y - near.y);
  if (t < 0) return std::nullopt;
  const glm::vec4 point = near + t * (far - near);
  return platform::Vec3{point.x, point.y, point.z};
}

bool OnGrid(platform::Vec3 spot) {
  return std::abs(spot.x - kStep * std::round(spot.x / kStep)) < kOnGrid &&
         std::abs(spot.z - kStep * std::round(spot.z / kStep)) < kOnGrid;
}

platform::Vec3 Snapped(platform::Vec3 spot) {
  return {kStep * std::round(spot.x / kStep), spot.y, kStep * std::round(spot.z / kStep)};
}

bool Near(platform::Vec3 a, float x, float z) { return std::abs(a.x - x) < kOnGrid && std::abs(a.z - z) < kOnGrid; }

/// A mover still showing its mark: it has yet to go where the mark points.
const PlatformMove* MarkedMover(BaseObjectScene& platform) {
  const auto* mover = platform.As<PlatformMove>();
  if (!mover) return nullptr;
  const platform::Node* mark = platform.GetNode().Child("marker");
  return mark && mark->ActiveSelf() ? mover : nullptr;
}

}  // namespace

PlatformKind KindOf(BaseObjectScene& platform) {
  if (MarkedMover(platform)) return PlatformKind::kMover;
  if (IsFalling(platform)) return PlatformKind::kFalling;
  if (IsLying(platform)) return PlatformKind::kLying;
  const auto* laid = platform.As<Platform>();
  return laid && laid->IsSave ? PlatformKind::kSave : PlatformKind::kPlain;
}

const char* KindName(PlatformKind kind) {
  switch (kind) {
    case PlatformKind::kPlain:
      return "plain";
    case PlatformKind::kFalling:
      return "fall";
    case PlatformKind::kLying:
      return "lie";
    case PlatformKind::kSave:
      return "save";
    case PlatformKind::kMover:
      return "move";
  }
  return "plain";
}

void PlayerView::Look(platform::Node& root, const platform::Camera& camera, float heroZ, float laneTop) {
  std::erase_if(movers_, [](const Mover& mover) { return !mover.platform; });
  LaneAhead lane;
  lane.Look(root, heroZ - kBehind, heroZ + kAhead, heroZ);
  seen_.clear();
  for (const LaneAhead::Spot& each : lane.Spots()) {
    BaseObjectScene& platform = *each.platform;
    const platform::Vec3 centre = platform.Position();
    const auto screen = OnScreen(camera, {centre.x, centre.y + 0.5f, centre.z});
    if (!screen) continue;
    const auto spot = OntoPlane(camera, *screen, laneTop);
    if (!spot) continue;
    Seen sight{&platform, KindOf(platform), *spot, OnGrid(*spot)};
    // A mover is told by its mark while it waits in place; where it goes is read off the mark then.
    if (const PlatformMove* mover = MarkedMover(platform); mover && sight.onGrid && !KnownMover(platform)) {
      movers_.push_back({&platform, MoveEnd(*mover, Snapped(*spot))});
    }
    seen_.push_back(sight);
  }
}

const PlayerView::Mover* PlayerView::KnownMover(const BaseObjectScene& platform) const {
  const auto known =
      std::find_if(movers_.begin(), movers_.end(), [&](const Mover& each) { return each.platform.Get() == &platform; });
  return known == movers_.end() ? nullptr : &*known;
}

std::optional<PlayerView::Seen> PlayerView::At(float x, float z) const {
  for (const Seen& sight : seen_) {
    const Mover* mover = KnownMover(*sight.platform);
    if (mover && Near(mover->destination, x, z)) return sight;  // on its way here, or here already
    if (!mover && sight.kind != PlatformKind::kMover && sight.onGrid && Near(sight.spot, x, z)) return sight;
  }
  return std::nullopt;
}

std::optional<float> PlayerView::ScreenHeight(const platform::Camera& camera, platform::Vec3 point) {
  const glm::vec4 clip = camera.ViewProjection() * glm::vec4(point.x, point.y, point.z, 1);
  if (clip.w <= 0) return std::nullopt;
  return (1 - clip.y / clip.w) / 2;
}

}  // namespace app
