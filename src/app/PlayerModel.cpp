#include "app/PlayerModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actors/Hero.h"
#include "actors/Platform.h"
#include "app/PlayedGame.h"
#include "core/GameSettings.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "world/World.h"

namespace app {
namespace {

constexpr float kStep = static_cast<float>(World::PLATFORM_WIDTH);
/// Game seconds of a hop, which a player has soon learnt: back at launch height after 0.4 s.
constexpr double kFlight = 2 * Hero::kJumpVelocity.y / GameSettings::GRAVITY;
/// Half the height of the hero's box: how far above a platform's top it stands.
constexpr float kHeroHalfHeight = 0.5f;
/// The hero drawn this far down the screen (a share of its height from the top) puts the player at ease; this
/// far, in a hurry.
constexpr float kAtEase = 0.72f;
constexpr float kHurried = 0.88f;

platform::Vec3 GridPlace(platform::Vec3 point) {
  return {kStep * std::round(point.x / kStep), 0, kStep * std::round(point.z / kStep)};
}

bool SamePlace(platform::Vec3 a, platform::Vec3 b) { return std::abs(a.x - b.x) < 1 && std::abs(a.z - b.z) < 1; }

/// The run's seed, scrambled: the runs of a report take seeds one after another, and the generator's draws at the
/// same place in the streams of neighbouring seeds are not independent enough for a model that draws at the same
/// moments of every run.
std::uint32_t Scrambled(std::uint32_t seed) {
  std::uint64_t mixed = seed + 0x9E3779B97F4A7C15ull;  // splitmix64
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>(mixed ^ (mixed >> 31));
}

}  // namespace

void PlayerModel::Configure(const PlayerSkill& playing, std::uint32_t seed) {
  skill_ = playing;
  random_.Seed(Scrambled(seed));
  record_.skill = std::string(skill_.name);
}

void PlayerModel::OnUpdate() {
  const Hero* hero = played_game::PlayedHero();
  if (!hero) return;
  UpdateRecord(*hero);
  if (!played_game::InPlay()) {
    Release(*hero);
    return;
  }
  now_ += GetEngine().RealDeltaTime();
  Perceive(*hero);
  if (!plan_ && believedFrom_) PlanNextHop();
  if (pressed_ && now_ >= releaseAt_) Release(*hero);
  PressIfDue(*hero);
}

void PlayerModel::Perceive(const Hero& hero) {
  const platform::Camera* camera = GetScene().FindComponent<platform::Camera>();
  if (!camera) return;
  view_.Look(GetScene().Root(), *camera, hero.Position().z, laneTop_);
  urgency_ = Urgency(*camera, hero);

  if (hero.countJumps != jumpsSeen_) {  // the hero took off
    jumpsSeen_ = hero.countJumps;
    pressInTheAir_.reset();
    standing_ = false;
  }
  if (hero.IsGrounded && !standing_) Landed(hero);
  if (standing_) laneTop_ = hero.Position().y - kHeroHalfHeight;
  // A reaction time after the landing, or after a press, the player sees the hero still standing: it is not on
  // its way from where the player thought, so the next hop goes from here, at once.
  if (!standing_ || noticed_ || now_ - std::max(landedAt_, lastPressAt_) < noticeAfter_) return;
  noticed_ = true;
  const platform::Vec3 here = GridPlace(hero.Position());
  if (believedFrom_ && SamePlace(*believedFrom_, here) && plan_) return;
  believedFrom_ = here;
  believedLanding_ = now_;
  fromIsLying_ = hero.IsInvertedJump;
  plan_.reset();
}

void PlayerModel::Landed(const Hero& hero) {
  standing_ = true;
  landedAt_ = now_;
  WatchTheHero();
  // A tap let go in the air that the landing did not take: lost.
  if (pressInTheAir_ && pressInTheAir_->released) {
    const double lead = GetScene().Time() - pressInTheAir_->gameTime;
    ++record_.lost;
    lastLost_ = LostPress{hero.countJumps, lead <= PlayerRecord::kTapBuffer};
    if (lastLost_->inBuffer) ++record_.lostInBuffer;
  }
  pressInTheAir_.reset();
}

void PlayerModel::WatchTheHero() {
  noticed_ = false;
  noticeAfter_ = LogNormal(skill_.reactionMedian, skill_.reactionSpread);
}

void PlayerModel::PlanNextHop() {
  const platform::Vec3 from = *believedFrom_;
  std::optional<PlayerView::Seen> target;
  int way = 0;
  for (const int side : {1, -1}) {
    if (auto seen = view_.At(from.x + static_cast<float>(side) * kStep, from.z + kStep)) {
      target = seen;
      way = side;
      break;
    }
  }
  if (!target) return;  // nothing to hop onto yet: the player waits to see it
  // The press aims at the landing on `from`: a reaction after seeing it when at ease, on the beat when hurried.
  const double settle = (1 - urgency_) * LogNormal(skill_.reactionMedian, skill_.reactionSpread);
  const double aim = believedLanding_ + Normal(skill_.timingMean, skill_.timingSpread) + settle;
  double pressAt = std::max(now_ + LogNormal(skill_.reactionMedian, skill_.reactionSpread), aim);
  if (Chance(skill_.hesitation)) pressAt += LogNormal(skill_.hesitationMedian, 0.5);
  int side = fromIsLying_ ? -way : way;
  if (Chance(fromIsLying_ ? skill_.wrongSideLying : skill_.wrongSide)) side = -side;
  const platform::Vec3 to{from.x + static_cast<float>(way) * kStep, 0, from.z + kStep};
  plan_ = Plan{to, target->kind, side, pressAt};
}

void PlayerModel::PressIfDue(const Hero& hero) {
  if (!plan_ || now_ < plan_->pressAt) return;
  if (pressed_) {
    Release(hero);  // a finger is lifted before it taps again
    return;
  }
  Press(plan_->side);
  releaseAt_ = now_ + LogNormal(skill_.tapMedian, 0.3);
  lastPressAt_ = now_;
  WatchTheHero();
  if (!hero.IsGrounded) pressInTheAir_ = PressInTheAir{GetScene().Time(), false};
  // Trusting the press: the hero leaves when it lands, or now if it stands already, and lands a hop later.
  const double flight = kFlight / std::max(0.01f, GetEngine().TimeScale());
  believedLanding_ = std::max(now_, believedLanding_) + flight;
  believedFrom_ = plan_->to;
  fromIsLying_ = plan_->toKind == PlatformKind::kLying;
  record_.nextKind = plan_->toKind;
  plan_.reset();
}

float PlayerModel::Urgency(const platform::Camera& camera, const Hero& hero) const {
  const auto height = PlayerView::ScreenHeight(camera, hero.Position());
  if (!height) return 1;
  return std::clamp((*height - kAtEase) / (kHurried - kAtEase), 0.0f, 1.0f);
}

void PlayerModel::UpdateRecord(const Hero& hero) {
  World* world = played_game::LevelWorld();
  if (!world || record_.passed || record_.ended) return;
  if (record_.level == 0) record_.level = world->CurrentNumLevel();
  record_.hops = hero.countJumps;
  if (world->CurrentNumLevel() != record_.level) {
    record_.passed = true;
    return;
  }
  record_.reached = std::max(record_.reached, world->Progress());
  if (!played_game::Over()) return;
  record_.ended = true;
  record_.endIndex = std::max(world->Progress(), 0);
  if (Platform* last = world->LastPlatform()) record_.endKind = KindOf(*last);
  // The run ended in the hop after a lost press, or on the platform where it was lost.
  if (lastLost_ && hero.countJumps - lastLost_->jumps <= 1) {
    record_.endAfterLost = true;
    record_.endAfterLostInBuffer = lastLost_->inBuffer;
  }
}

void PlayerModel::Press(int side) {
  const platform::PixelSize screen = GetEngine().ScreenSize();
  // The upper middle of each half, clear of the menu buttons.
  const platform::ScreenPoint point{static_cast<float>(screen.width) * (side > 0 ? 0.75f : 0.25f),
                                    static_cast<float>(screen.height) * 0.65f};
  GetEngine().GetInput().InjectTouchBegin(kFinger, point);
  pressed_ = true;
}

void PlayerModel::Release(const Hero& hero) {
  if (!pressed_) return;
  GetEngine().GetInput().InjectTouchEnd(kFinger, {});
  pressed_ = false;
  if (pressInTheAir_ && !hero.IsGrounded) pressInTheAir_->released = true;
}

double PlayerModel::LogNormal(double median, double spread) { return median * std::exp(spread * Normal(0, 1)); }

double PlayerModel::Normal(double mean, double spread) {
  // Box–Muller from two uniform draws, so that the draws stay the engine's own and repeat on every platform.
  const double u1 = std::max(static_cast<double>(random_.Value()), 1e-7);
  const double u2 = random_.Value();
  return mean + spread * std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
}

bool PlayerModel::Chance(double probability) { return random_.Value() < probability; }

}  // namespace app
