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
constexpr double kFlight = 2 * Hero::JUMP_VELOCITY.y / GameSettings::GRAVITY;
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
  skill = playing;
  random.Seed(Scrambled(seed));
  record.skill = std::string(skill.name);
}

void PlayerModel::OnUpdate() {
  const Hero* hero = played_game::PlayedHero();
  if (!hero) return;
  UpdateRecord(*hero);
  if (!played_game::InPlay()) {
    Release(*hero);
    return;
  }
  now += GetEngine().RealDeltaTime();
  Perceive(*hero);
  if (!plan && believedFrom) PlanNextHop();
  if (pressed && now >= releaseAt) Release(*hero);
  PressIfDue(*hero);
}

void PlayerModel::Perceive(const Hero& hero) {
  const platform::Camera* camera = GetScene().FindComponent<platform::Camera>();
  if (!camera) return;
  view.Look(GetScene().Root(), *camera, hero.Position().z, laneTop);
  urgency = Urgency(*camera, hero);

  if (hero.CountJumps != jumpsSeen) {  // the hero took off
    jumpsSeen = hero.CountJumps;
    pressInTheAir.reset();
    standing = false;
  }
  if (hero.IsGrounded && !standing) Landed(hero);
  if (standing) laneTop = hero.Position().y - kHeroHalfHeight;
  // A reaction time after the landing, or after a press, the player sees the hero still standing: it is not on
  // its way from where the player thought, so the next hop goes from here, at once.
  if (!standing || noticed || now - std::max(landedAt, lastPressAt) < noticeAfter) return;
  noticed = true;
  const platform::Vec3 here = GridPlace(hero.Position());
  if (believedFrom && SamePlace(*believedFrom, here) && plan) return;
  believedFrom = here;
  believedLanding = now;
  fromIsLying = hero.IsInvertedJump;
  plan.reset();
}

void PlayerModel::Landed(const Hero& hero) {
  standing = true;
  landedAt = now;
  WatchTheHero();
  // A tap let go in the air that the landing did not take: lost.
  if (pressInTheAir && pressInTheAir->released) {
    const double lead = GetScene().Time() - pressInTheAir->gameTime;
    ++record.lost;
    lastLost = LostPress{hero.CountJumps, lead <= PlayerRecord::kTapBuffer};
    if (lastLost->inBuffer) ++record.lostInBuffer;
  }
  pressInTheAir.reset();
}

void PlayerModel::WatchTheHero() {
  noticed = false;
  noticeAfter = LogNormal(skill.reactionMedian, skill.reactionSpread);
}

void PlayerModel::PlanNextHop() {
  const platform::Vec3 from = *believedFrom;
  std::optional<PlayerView::Seen> target;
  int way = 0;
  for (const int side : {1, -1}) {
    if (auto seen = view.At(from.x + static_cast<float>(side) * kStep, from.z + kStep)) {
      target = seen;
      way = side;
      break;
    }
  }
  if (!target) return;  // nothing to hop onto yet: the player waits to see it
  // The press aims at the landing on `from`: a reaction after seeing it when at ease, on the beat when hurried.
  const double settle = (1 - urgency) * LogNormal(skill.reactionMedian, skill.reactionSpread);
  const double aim = believedLanding + Normal(skill.timingMean, skill.timingSpread) + settle;
  double pressAt = std::max(now + LogNormal(skill.reactionMedian, skill.reactionSpread), aim);
  if (Chance(skill.hesitation)) pressAt += LogNormal(skill.hesitationMedian, 0.5);
  int side = fromIsLying ? -way : way;
  if (Chance(fromIsLying ? skill.wrongSideLying : skill.wrongSide)) side = -side;
  const platform::Vec3 to{from.x + static_cast<float>(way) * kStep, 0, from.z + kStep};
  plan = Plan{to, target->kind, side, pressAt};
}

void PlayerModel::PressIfDue(const Hero& hero) {
  if (!plan || now < plan->pressAt) return;
  if (pressed) {
    Release(hero);  // a finger is lifted before it taps again
    return;
  }
  Press(plan->side);
  releaseAt = now + LogNormal(skill.tapMedian, 0.3);
  lastPressAt = now;
  WatchTheHero();
  if (!hero.IsGrounded) pressInTheAir = PressInTheAir{GetScene().Time(), false};
  // Trusting the press: the hero leaves when it lands, or now if it stands already, and lands a hop later.
  const double flight = kFlight / std::max(0.01f, GetEngine().TimeScale());
  believedLanding = std::max(now, believedLanding) + flight;
  believedFrom = plan->to;
  fromIsLying = plan->toKind == PlatformKind::kLying;
  record.nextKind = plan->toKind;
  plan.reset();
}

float PlayerModel::Urgency(const platform::Camera& camera, const Hero& hero) const {
  const auto height = PlayerView::ScreenHeight(camera, hero.Position());
  if (!height) return 1;
  return std::clamp((*height - kAtEase) / (kHurried - kAtEase), 0.0f, 1.0f);
}

void PlayerModel::UpdateRecord(const Hero& hero) {
  World* world = played_game::LevelWorld();
  if (!world || record.passed || record.ended) return;
  if (record.level == 0) record.level = world->CurrentNumLevel();
  record.hops = hero.CountJumps;
  if (world->CurrentNumLevel() != record.level) {
    record.passed = true;
    return;
  }
  record.reached = std::max(record.reached, world->Progress());
  if (!played_game::Over()) return;
  record.ended = true;
  record.endIndex = std::max(world->Progress(), 0);
  if (Platform* last = world->LastPlatform()) record.endKind = KindOf(*last);
  // The run ended in the hop after a lost press, or on the platform where it was lost.
  if (lastLost && hero.CountJumps - lastLost->jumps <= 1) {
    record.endAfterLost = true;
    record.endAfterLostInBuffer = lastLost->inBuffer;
  }
}

void PlayerModel::Press(int side) {
  const platform::PixelSize screen = GetEngine().ScreenSize();
  // The upper middle of each half, clear of the menu buttons.
  const platform::ScreenPoint point{static_cast<float>(screen.width) * (side > 0 ? 0.75f : 0.25f),
                                    static_cast<float>(screen.height) * 0.65f};
  GetEngine().GetInput().InjectTouchBegin(FINGER, point);
  pressed = true;
}

void PlayerModel::Release(const Hero& hero) {
  if (!pressed) return;
  GetEngine().GetInput().InjectTouchEnd(FINGER, {});
  pressed = false;
  if (pressInTheAir && !hero.IsGrounded) pressInTheAir->released = true;
}

double PlayerModel::LogNormal(double median, double spread) { return median * std::exp(spread * Normal(0, 1)); }

double PlayerModel::Normal(double mean, double spread) {
  // Box–Muller from two uniform draws, so that the draws stay the engine's own and repeat on every platform.
  const double u1 = std::max(static_cast<double>(random.Value()), 1e-7);
  const double u2 = random.Value();
  return mean + spread * std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
}

bool PlayerModel::Chance(double probability) { return random.Value() < probability; }

}  // namespace app
