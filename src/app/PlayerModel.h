#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/PlayerRecord.h"
#include "app/PlayerSkill.h"
#include "app/PlayerView.h"
#include "platform/Random.h"
#include "platform/Vec3.h"
#include "platform/scene/Component.h"

class Hero;

namespace platform {
class Camera;
}  // namespace platform

namespace app {

/// A model of a person playing through the touch screen, for measuring how hard each level is (tools/difficulty).
/// It sees only what the screen shows (PlayerView) and presses as a thumb does:
/// - it cannot press for a hop sooner than a reaction time after it has seen where the hop goes;
/// - at ease it waits to see the hero land and then reacts; as the camera closes in (the hero drawn low on the
///   screen) it keeps the rhythm instead, aiming each press at the coming landing with a timing error, so that
///   some presses come early, and a tap let go in the air before the tap buffer opens is lost;
/// - it plans the next hop as soon as it has pressed for this one, trusting the press; it sees that the hero is
///   still standing only a reaction time after the landing, so a lost press can be followed by a press meant for
///   the hop after, which sends the hero the wrong way;
/// - now and then it taps the wrong side (more often where a lying platform turns the side) or hesitates.
/// Every draw comes from the seed it is given, so a run repeats exactly.
class PlayerModel : public platform::Component {
 public:
  /// The finger the model touches with.
  static constexpr std::int64_t FINGER = 8;

  /// Plays as `skill`, drawing from `seed`.
  void Configure(const PlayerSkill& skill, std::uint32_t seed);
  /// How the level the run began on went, so far.
  const PlayerRecord& Record() const { return record; }

  void OnUpdate() override;

 private:
  /// The hop the model means to make next: onto a grid place, by a press on one half of the screen, at a time.
  struct Plan {
    platform::Vec3 to;
    PlatformKind toKind = PlatformKind::kPlain;
    int side = 0;  // +1 right, −1 left
    double pressAt = 0;
  };
  /// A press made while the hero was in the air: the game time it began, and whether it was let go before the
  /// landing.
  struct PressInTheAir {
    double gameTime = 0;
    bool released = false;
  };
  /// The last lost press: the hero's jumps at that landing, and whether it came within the tap buffer.
  struct LostPress {
    int jumps = 0;
    bool inBuffer = false;
  };

  void Perceive(const Hero& hero);
  void Landed(const Hero& hero);
  /// From now on, the player looks whether the hero stands still, and sees it a reaction time later.
  void WatchTheHero();
  /// Plans the hop from `believedFrom`, once the screen shows where it goes.
  void PlanNextHop();
  void PressIfDue(const Hero& hero);
  /// How close the camera has come: 0 at ease, 1 when the hero is drawn near the bottom of the screen.
  float Urgency(const platform::Camera& camera, const Hero& hero) const;
  void UpdateRecord(const Hero& hero);
  void Press(int side);
  void Release(const Hero& hero);
  double LogNormal(double median, double spread);
  double Normal(double mean, double spread);
  bool Chance(double probability);

  PlayerSkill skill;
  platform::Random random;
  PlayerView view;
  PlayerRecord record;

  double now = 0;  // real seconds of play since the model began
  float urgency = 0;
  float laneTop = 0.5f;  // the height of the tops of the platforms, as the last landing showed it
  // What the model believes: the grid place its next press sends the hero from, when the hero is there, and
  // whether that platform turns the side.
  std::optional<platform::Vec3> believedFrom;
  double believedLanding = 0;
  bool fromIsLying = false;
  std::optional<Plan> plan;
  // What the screen showed of the hero: the hops it made, and whether it stands since a landing, noticed after a
  // reaction time.
  int jumpsSeen = 0;
  bool standing = false;
  double landedAt = 0;
  double noticeAfter = 0;
  bool noticed = false;
  // The finger.
  bool pressed = false;
  double releaseAt = 0;
  double lastPressAt = -1;
  std::optional<PressInTheAir> pressInTheAir;
  std::optional<LostPress> lastLost;
};

}  // namespace app
