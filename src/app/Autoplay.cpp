#include "app/Autoplay.h"

#include <cmath>

#include "actors/Hero.h"
#include "actors/LandingPlatform.h"
#include "app/PlayedGame.h"
#include "platform/engine/Engine.h"
#include "platform/physics/RigidBody.h"
#include "world/World.h"

namespace app {
namespace {

constexpr float kStep = static_cast<float>(World::PLATFORM_WIDTH);
/// How far ahead the bot looks: far enough to see a mover before the hero could set it off.
constexpr float kLookAhead = 6 * kStep;
/// A platform this close to the height of the one the hero leaves has finished dropping into place.
constexpr float kInPlace = 0.05f;
/// Height above its landing at which a falling hero is a frame or two from touching down.
constexpr float kPressHeight = 3.0f;
/// Frames a press waits for a jump that does not come (the hero may have lost its jump) before it lets go.
constexpr int kPressPatience = 30;

/// In the last moments of a hop onto `landing`.
bool AboutToLand(const Hero& hero, const BaseObjectScene& landing) {
  const platform::RigidBody* body = hero.GetRigidbody();
  return body && body->Velocity().y < 0 && hero.Position().y - landing.Position().y < kPressHeight;
}

}  // namespace

void Autoplay::OnUpdate() {
  const Hero* hero = played_game::PlayedHero();
  if (!hero || !played_game::InPlay()) {
    Release();
    return;
  }
  if (!pressed_) {
    Plan(*hero);
    return;
  }
  const bool away = from_ && !hero->IsGrounded && hero->Position().z > from_->Position().z + kStep / 10;
  if (away) {
    Release();
    from_ = next_;
  } else if (++pressedFrames_ > kPressPatience) {
    Release();
  }
}

void Autoplay::Plan(const Hero& hero) {
  if (!hero.IsGrounded && (!from_ || !AboutToLand(hero, *from_))) return;
  const platform::Vec3 at = hero.Position();
  lane_.Look(GetScene().Root(), at.z - kStep, at.z + kLookAhead, at.z);
  if (hero.IsGrounded) {
    // After a landing the hero may slide on a little, off the centre it was put on.
    const auto under = lane_.At(at.x, at.z, kStep / 2);
    if (!under) return;
    from_ = under->platform;
  }
  const platform::Vec3 origin = from_->Position();
  for (const int side : {1, -1}) {
    const auto target = lane_.At(origin.x + static_cast<float>(side) * kStep, origin.z + kStep);
    if (!target) continue;
    const bool ready = SeenInPlace(*target->platform, origin.y);
    // A falling platform is left at once; anywhere else the bot waits for the next one to drop into place.
    if (!ready && !(hero.IsGrounded && IsFalling(*from_))) return;
    // The side the hero goes is the touched side, turned round after a lying platform.
    const bool inverted = hero.IsGrounded ? hero.IsInvertedJump : IsLying(*from_);
    Press(inverted ? -side : side);
    next_ = target->platform;
    return;
  }
}

bool Autoplay::SeenInPlace(BaseObjectScene& platform, float height) {
  const std::uint64_t frame = GetScene().FrameCount();
  if (std::abs(platform.Position().y - height) >= kInPlace) {
    inPlace_ = nullptr;
    return false;
  }
  if (inPlace_.Get() != &platform) {
    inPlace_ = &platform;
    inPlaceSince_ = frame;
  }
  // A platform laid this frame is raised to drop in only before its first frame: in place in an earlier frame
  // too, it is not about to be raised.
  return inPlaceSince_ < frame;
}

void Autoplay::Press(int side) {
  const platform::PixelSize screen = GetEngine().ScreenSize();
  // The upper middle of each half, clear of the menu buttons.
  const platform::ScreenPoint point{static_cast<float>(screen.width) * (side > 0 ? 0.75f : 0.25f),
                                    static_cast<float>(screen.height) * 0.65f};
  GetEngine().GetInput().InjectTouchBegin(kFinger, point);
  pressed_ = true;
  pressedFrames_ = 0;
}

void Autoplay::Release() {
  if (!pressed_) return;
  GetEngine().GetInput().InjectTouchEnd(kFinger, {});
  pressed_ = false;
}

}  // namespace app
