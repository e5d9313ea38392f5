#pragma once

#include "platform/scene/Component.h"

class Platform;

/// The world builder of a scene: lays the run's pieces, counts progress and score, saves and continues.
class WorldController : public platform::Component {
 public:
  using Kinds = platform::KindList<WorldController>;
  /// The hero stands on a save platform: the level is saved and the game returns to IDLE (or nothing, by variant).
  virtual void SaveProgress() = 0;
  /// The run's score, never negative.
  virtual int GetScore() = 0;
  /// A platform was landed on: it becomes the restore point, then it is counted.
  virtual void UpdateScore(Platform* platform) = 0;
  /// Puts the hero back on a fresh plain platform at the restore point and returns the game to IDLE.
  virtual void RestoreLastPosition(bool isWatchedVideo) = 0;
  /// The run has ended, lost or left for the menu: the builder keeps what the player reached. Nothing by default.
  virtual void EndRun() {}
};
