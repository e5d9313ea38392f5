#include "core/GameSettings.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/Log.h"

namespace {

// The number of level templates (World::COUNT_LEVELS); saving the last one switches on infinite mode.
constexpr int COUNT_LEVELS = 20;

int ToStored(bool value) { return value ? 1 : 0; }

std::string BestProgressKey(int level) { return std::string(GameSettings::kKeyBestProgress) + std::to_string(level); }

}  // namespace

void GameSettings::SaveLevel(int level) { store_.SetInt(KEY_LEVEL, level); }

void GameSettings::SaveLevel() {
  // Exactly 1: any other stored value still lets the level advance.
  if (store_.GetInt(KEY_INFINITE, 0) == 1) return;
  // From the level that was laid, so that a stored level below the first still advances past it.
  const int next = PlayableLevel(LoadLevel()) + 1;
  if (next > COUNT_LEVELS) {
    store_.SetInt(KEY_INFINITE, 1);
  } else {
    SaveLevel(next);
  }
}

int GameSettings::LoadLevel() const { return store_.GetInt(KEY_LEVEL, 1); }

int GameSettings::PlayableLevel(int storedLevel) { return std::clamp(storedLevel, 1, COUNT_LEVELS); }

int GameSettings::LoadPlayableLevel() const {
  const int stored = LoadLevel();
  const int playable = PlayableLevel(stored);
  if (playable != stored) {
    platform::Log::Warning("Stored level " + std::to_string(stored) + " is not one of 1 to " +
                           std::to_string(COUNT_LEVELS) + "; level " + std::to_string(playable) + " is played");
  }
  return playable;
}

bool GameSettings::IsInfinite() const { return store_.GetInt(KEY_INFINITE, 0) != 0; }

void GameSettings::SaveBestScore(int newScore) {
  if (LoadBestScore() < newScore) store_.SetInt(KEY_BEST_SCORE, newScore);
}

int GameSettings::LoadBestScore() const { return store_.GetInt(KEY_BEST_SCORE, 0); }

void GameSettings::SaveBestProgress(int level, int percent) {
  if (LoadBestProgress(level) < percent) store_.SetInt(BestProgressKey(level), std::min(percent, 100));
}

int GameSettings::LoadBestProgress(int level) const {
  return std::clamp(store_.GetInt(BestProgressKey(level), 0), 0, 100);
}

bool GameSettings::IsDay() const { return store_.GetInt(KEY_DAY, 1) == 1; }

void GameSettings::SetDay(bool isDay) { store_.SetInt(KEY_DAY, ToStored(isDay)); }

bool GameSettings::IsSound() const { return store_.GetInt(KEY_SOUND, 1) == 1; }

void GameSettings::SetSound(bool isSound) { store_.SetInt(KEY_SOUND, ToStored(isSound)); }

bool GameSettings::IsVibration() const { return store_.GetInt(KEY_VIBRATION, 0) == 1; }

void GameSettings::SetVibration(bool isVibration) { store_.SetInt(KEY_VIBRATION, ToStored(isVibration)); }

void GameSettings::SetTime(int time) { store_.SetInt(KEY_TIME_USE_LIFE, time); }

int GameSettings::GetTime() const { return store_.GetInt(KEY_TIME_USE_LIFE, 0); }

void GameSettings::AddCountAds() {
  // Counted in 64 bits so that a stored INT_MAX cannot overflow: like any value above the bound, it becomes 0.
  const std::int64_t next = std::int64_t{GetCountAd()} + 1;
  store_.SetInt(KEY_COUNT_ADS, next > MAX_COUNT_ADS ? 0 : static_cast<int>(next));
}

int GameSettings::GetCountAd() const { return store_.GetInt(KEY_COUNT_ADS, 0); }

bool GameSettings::HasJumped() const { return store_.GetInt(kKeyJumped, 0) == 1; }

void GameSettings::SetJumped() { store_.SetInt(kKeyJumped, 1); }

void GameSettings::Delete() { store_.DeleteAll(); }
