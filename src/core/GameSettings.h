#pragma once

#include <string_view>

#include "platform/settings/SettingsStore.h"

/// The game's saved state, typed: each value is one integer under a fixed key in the settings store. It keeps
/// nothing of its own, so every instance over the same store sees the same values.
class GameSettings {
 public:
  static constexpr std::string_view KEY_LEVEL = "KEY_LEVEL";
  static constexpr std::string_view KEY_BEST_SCORE = "KEY_BEST_SCORE";
  static constexpr std::string_view KEY_INFINITE = "KEY_INFINITE";
  static constexpr std::string_view KEY_DAY = "KEY_DAY";
  static constexpr std::string_view KEY_SOUND = "KEY_SOUND";
  static constexpr std::string_view KEY_VIBRATION = "KEY_VIBRATION";
  static constexpr std::string_view KEY_TIME_USE_LIFE = "KEY_TIME_USE_LIFE";
  static constexpr std::string_view KEY_COUNT_ADS = "KEY_COUNT_ADS";
  /// 1 once the player has hopped for the first time, so that the first-time hint stops showing.
  static constexpr std::string_view kKeyJumped = "KEY_JUMPED";
  /// The best progress ever reached on a level, in percent, is kept under this prefix and the level's number
  /// ("KEY_BEST_PROGRESS_7"): one key a level.
  static constexpr std::string_view kKeyBestProgress = "KEY_BEST_PROGRESS_";

  /// Target frame rate of the game.
  static constexpr int FPS = 60;
  /// Magnitude of world gravity, pointing down the y axis.
  static constexpr int GRAVITY = 160;
  /// Seconds after a free continue before the next one is offered.
  static constexpr int TIME_RESTORE_LIFE = 180;
  /// Interstitial counter value at which an interstitial is shown, and its upper bound.
  static constexpr int MAX_COUNT_ADS = 8;

  explicit GameSettings(platform::SettingsStore& store) : store_(store) {}

  /// Stores `level` as the level reached.
  void SaveLevel(int level);
  /// Advances the level reached from the level played (LoadPlayableLevel); saving the last level switches infinite
  /// mode on for good.
  void SaveLevel();
  /// The level the player plays next, 1 by default, as stored.
  int LoadLevel() const;
  /// The stored level brought into 1 … 20: the level a world builder lays. A hand-edited or damaged value must not
  /// keep the game from starting, so one outside is logged (one line per call) and laid as the nearest level; the
  /// stored value is left as it is.
  int LoadPlayableLevel() const;
  /// A stored level brought into 1 … 20, as LoadPlayableLevel lays it, without a log line (for what shows it).
  static int PlayableLevel(int storedLevel);
  bool IsInfinite() const;

  /// Stores `newScore` only when it beats the best score.
  void SaveBestScore(int newScore);
  int LoadBestScore() const;

  /// Stores `percent` as the best progress on `level` only when it beats the stored one.
  void SaveBestProgress(int level, int percent);
  /// The best progress on `level`, 0 … 100 (0 when none is stored; a damaged value is brought into the range).
  int LoadBestProgress(int level) const;

  bool IsDay() const;
  void SetDay(bool isDay);
  bool IsSound() const;
  void SetSound(bool isSound);
  bool IsVibration() const;
  void SetVibration(bool isVibration);

  /// Unix seconds (cut to 32 bits) at which the free continue was last used.
  void SetTime(int time);
  int GetTime() const;

  /// Advances the interstitial counter: 1, 2, ..., MAX_COUNT_ADS, 0, 1, ...
  void AddCountAds();
  int GetCountAd() const;

  /// The player has hopped at least once, in any run.
  bool HasJumped() const;
  void SetJumped();

  /// Removes every saved value; each then reads its default.
  void Delete();

 private:
  platform::SettingsStore& store_;
};
