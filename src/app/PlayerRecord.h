#pragma once

#include <string>

#include "app/PlayerView.h"

namespace app {

/// How the player model fared on the level its run began on: for the difficulty report (tools/difficulty).
struct PlayerRecord {
  /// The game's tap buffer, in game seconds: a lost press made no earlier than this before its landing is one that
  /// the buffer takes.
  static constexpr double kTapBuffer = 0.15;

  std::string skill;
  int level = 0;
  bool passed = false;
  /// Platforms landed on in the level (its first platform is 0), at most.
  int reached = 0;
  /// The run ended in the level: on the platform of that index and kind, on the way to one of the next kind.
  bool ended = false;
  int endIndex = -1;
  PlatformKind endKind = PlatformKind::kPlain;
  PlatformKind nextKind = PlatformKind::kPlain;
  int hops = 0;
  /// Presses made in the air and let go there that hopped nothing; of them, those within kTapBuffer of the landing.
  int lost = 0;
  int lostInBuffer = 0;
  /// The run ended in the hop after a lost press, or on the platform where one was lost; and that press was within
  /// kTapBuffer of its landing.
  bool endAfterLost = false;
  bool endAfterLostInBuffer = false;

  /// "player skill=casual level=7 passed=0 reached=23 end=23 end_kind=fall next_kind=plain hops=24 lost=2
  /// lost_in_buffer=1 end_after_lost=1 end_after_lost_in_buffer=1" (end=-1 when the run did not end there).
  std::string Format() const;
};

}  // namespace app
