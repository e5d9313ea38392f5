/*
 * Checks the rules by which saved progress, switches and counters are read from and written to a
 * settings store. Most tests seed a counting store in memory, call one GameSettings method, then
 * compare the stored value, the value read back and the number of writes. Seeding bypasses the
 * write count, so a test can prove that a rule left the store alone. Missing keys are tested apart
 * from stored zeros, since they may read differently. The last test uses a database file, because
 * it needs a number wider than an int.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "core/GameSettings.h"
#include "platform/settings/LogCapture.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/RawDatabase.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "platform/settings/TempDirectory.h"

namespace {

/// A store that counts the writes made to it, to show when a rule must leave the store untouched.
class CountingStore final : public platform::SettingsStore {
 public:
  int GetInt(std::string_view key, int defaultValue) override { return values.GetInt(key, defaultValue); }
  void SetInt(std::string_view key, int value) override {
    ++writes;
    values.SetInt(key, value);
  }
  void DeleteAll() override { values.DeleteAll(); }

  /// What is stored under `key`, or nothing when it was never written.
  std::optional<int> Stored(std::string_view key) {
    // The store returns the default for a missing key, so an unlikely default makes a missing key
    // distinguishable from a stored 0.
    constexpr int MISSING = INT_MIN + 12345;  // no test stores this
    const int value = values.GetInt(key, MISSING);
    return value == MISSING ? std::nullopt : std::optional<int>(value);
  }
  // Writes past the counter, and an empty optional leaves the key missing.
  void Seed(std::string_view key, std::optional<int> value) {
    if (value) values.SetInt(key, *value);
  }

  int writes = 0;

 private:
  platform::MemorySettingsStore values;
};

class GameSettingsTest : public ::testing::Test {
 protected:
  CountingStore store;
  // Must follow the store, which it is constructed with.
  GameSettings settings{store};

  void ExpectDefaults() {
    EXPECT_EQ(settings.LoadLevel(), 1);
    EXPECT_FALSE(settings.IsInfinite());
    EXPECT_EQ(settings.LoadBestScore(), 0);
    EXPECT_TRUE(settings.IsDay());
    EXPECT_TRUE(settings.IsSound());
    EXPECT_FALSE(settings.IsVibration());
    EXPECT_EQ(settings.GetTime(), 0);
    EXPECT_EQ(settings.GetCountAd(), 0);
  }
};

TEST_F(GameSettingsTest, EmptyStoreReadsTheDefaults) { ExpectDefaults(); }

TEST_F(GameSettingsTest, DeleteBringsEveryValueBackToItsDefault) {
  settings.SaveLevel(13);
  // Written directly, because SaveLevel with a number only sets the level.
  store.SetInt(GameSettings::KEY_INFINITE, 1);
  settings.SaveBestScore(40);
  settings.SetDay(false);
  settings.SetSound(false);
  settings.SetVibration(true);
  settings.SetTime(1700000000);
  settings.AddCountAds();

  settings.Delete();

  ExpectDefaults();
}

// Reads back by literal names rather than by the constants: renaming a key would lose players'
// existing saves, and a test using the constant would not notice.
TEST_F(GameSettingsTest, WritesUnderTheSavedKeysSpelledExactly) {
  settings.SaveLevel(6);
  settings.SaveBestScore(30);
  settings.SetDay(false);
  settings.SetSound(false);
  settings.SetVibration(true);
  settings.SetTime(-5);
  settings.AddCountAds();
  EXPECT_EQ(store.Stored("KEY_LEVEL"), 6);
  EXPECT_EQ(store.Stored("KEY_BEST_SCORE"), 30);
  EXPECT_EQ(store.Stored("KEY_DAY"), 0);
  EXPECT_EQ(store.Stored("KEY_SOUND"), 0);
  EXPECT_EQ(store.Stored("KEY_VIBRATION"), 1);
  EXPECT_EQ(store.Stored("KEY_TIME_USE_LIFE"), -5);
  EXPECT_EQ(store.Stored("KEY_COUNT_ADS"), 1);
}

// Two objects over one store see each other's writes at once, so a GameSettings can be created
// wherever one is needed without going stale.
TEST_F(GameSettingsTest, HoldsNothingOfItsOwn) {
  GameSettings other(store);
  other.SaveLevel(8);
  other.SetSound(false);
  EXPECT_EQ(settings.LoadLevel(), 8);
  EXPECT_FALSE(settings.IsSound());
}

// An empty optional means that the key is missing, both before and after the call.
struct SaveLevelCase {
  const char* name;
  std::optional<int> level, infinite;                  // stored before
  std::optional<int> expectedLevel, expectedInfinite;  // stored after
};

// GoogleTest finds this by argument lookup and prints the case's name on failure instead of its
// raw bytes.
void PrintTo(const SaveLevelCase& c, std::ostream* out) { *out << c.name; }

class SaveLevelRule : public GameSettingsTest, public ::testing::WithParamInterface<SaveLevelCase> {};

TEST_P(SaveLevelRule, AdvancesTheLevelOrSwitchesOnInfiniteMode) {
  const SaveLevelCase& c = GetParam();
  store.Seed(GameSettings::KEY_LEVEL, c.level);
  store.Seed(GameSettings::KEY_INFINITE, c.infinite);
  // Taken after seeding, so the difference below covers SaveLevel alone.
  const int writesBefore = store.writes;

  settings.SaveLevel();

  EXPECT_EQ(store.Stored(GameSettings::KEY_LEVEL), c.expectedLevel);
  EXPECT_EQ(store.Stored(GameSettings::KEY_INFINITE), c.expectedInfinite);
  // A save makes at most one write: it either advances the level or switches on infinite mode.
  // From 19 it writes level 20; from 20 it writes only the infinite key; with infinite mode at 1
  // it writes nothing.
  const bool changed = c.expectedLevel != c.level || c.expectedInfinite != c.infinite;
  EXPECT_EQ(store.writes - writesBefore, changed ? 1 : 0);
}

// Only a stored 1 stops the level from advancing here, so 2 lets 5 become 6. INT_MAX must switch
// modes before anything is added to it.
INSTANTIATE_TEST_SUITE_P(Cases, SaveLevelRule,
                         ::testing::Values(SaveLevelCase{"FreshStore", {}, {}, 2, {}},
                                           SaveLevelCase{"NineteenToTwenty", 19, {}, 20, {}},
                                           SaveLevelCase{"TwentySwitchesOnInfiniteAndStays", 20, {}, 20, 1},
                                           SaveLevelCase{"InfiniteChangesNothing", 20, 1, 20, 1},
                                           SaveLevelCase{"InfiniteOtherThanOneStillAdvances", 5, 2, 6, 2},
                                           SaveLevelCase{"ZeroInfiniteAdvances", 5, 0, 6, 0},
                                           SaveLevelCase{"PastTheLastLevelSwitchesOnInfinite", 30, {}, 30, 1},
                                           SaveLevelCase{"LargestLevelDoesNotOverflow", INT_MAX, {}, INT_MAX, 1},
                                           // Level 1 was laid for it, so the save leads on to level 2.
                                           SaveLevelCase{"BelowTheFirstLevelAdvancesPastIt", -7, {}, 2, {}},
                                           SaveLevelCase{"SmallestLevelAdvancesPastTheFirst", INT_MIN, {}, 2, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The level is clamped to 1 to 20 for play only: a stored 21 plays as 20 and remains 21 in the
// store. A missing level plays as 1 without a warning.
TEST_F(GameSettingsTest, PlayableLevelBringsAStoredLevelIntoTheLevelsAndSaysSoOnce) {
  const std::pair<std::optional<int>, int> cases[] = {
      {{}, 1}, {1, 1}, {13, 13}, {20, 20}, {0, 1}, {-1, 1}, {INT_MIN, 1}, {21, 20}, {INT_MAX, 20},
  };
  for (const auto& [stored, playable] : cases) {
    // The number labels the case without a stored level.
    SCOPED_TRACE(stored.value_or(-12345));
    store.DeleteAll();
    store.Seed(GameSettings::KEY_LEVEL, stored);
    const int writesBefore = store.writes;
    // A new capture for each case keeps the previous warning out of the count.
    platform::testing::LogCapture log;

    EXPECT_EQ(settings.LoadPlayableLevel(), playable);

    EXPECT_EQ(store.Stored(GameSettings::KEY_LEVEL), stored) << "the stored value is kept as it is";
    EXPECT_EQ(store.writes, writesBefore);
    const bool outside = stored && *stored != playable;
    ASSERT_EQ(log.Lines().size(), outside ? 1u : 0u);
    if (outside) {
      EXPECT_EQ(log.Lines()[0].level, "warning");
      EXPECT_EQ(log.Lines()[0].text, "Stored level " + std::to_string(*stored) + " is not one of 1 to 20; level " +
                                         std::to_string(playable) + " is played");
    }
  }
}

// Looser than the other switches: 2 and -1 count as on here, whereas day, sound and vibration
// accept only 1.
TEST_F(GameSettingsTest, InfiniteIsAnyStoredValueButZero) {
  for (const auto& [stored, infinite] : {std::pair{0, false}, {1, true}, {2, true}, {-1, true}}) {
    store.SetInt(GameSettings::KEY_INFINITE, stored);
    EXPECT_EQ(settings.IsInfinite(), infinite) << stored;
  }
}

// Member pointers let one pair of tests run over each switch, with its own key and default.
struct SwitchCase {
  const char* name;
  std::string_view key;
  bool (GameSettings::*read)() const;
  void (GameSettings::*write)(bool);
  bool byDefault;
};

void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class SwitchRule : public GameSettingsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchRule, OnlyExactlyOneReadsAsOn) {
  const SwitchCase& c = GetParam();
  // Nothing is stored yet, so this reads the default. Day and sound start on, yet a stored 2 turns
  // them off: the default applies to a missing key, not to an odd value.
  EXPECT_EQ((settings.*c.read)(), c.byDefault);
  for (const auto& [stored, on] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
    store.SetInt(c.key, stored);
    EXPECT_EQ((settings.*c.read)(), on) << stored;
  }
}

TEST_P(SwitchRule, StoresOneForOnAndZeroForOff) {
  const SwitchCase& c = GetParam();
  (settings.*c.write)(true);
  EXPECT_EQ(store.Stored(c.key), 1);
  (settings.*c.write)(false);
  EXPECT_EQ(store.Stored(c.key), 0);
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchRule,
                         ::testing::Values(SwitchCase{"Day", GameSettings::KEY_DAY, &GameSettings::IsDay,
                                                      &GameSettings::SetDay, true},
                                           SwitchCase{"Sound", GameSettings::KEY_SOUND, &GameSettings::IsSound,
                                                      &GameSettings::SetSound, true},
                                           SwitchCase{"Vibration", GameSettings::KEY_VIBRATION,
                                                      &GameSettings::IsVibration, &GameSettings::SetVibration, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The counter runs from 0 to 8 and wraps on the ninth step. Nineteen requests make two full rounds
// and one step more.
TEST_F(GameSettingsTest, CountAdsRunsThroughNineValues) {
  std::vector<int> seen;
  for (int request = 0; request < 19; ++request) {
    settings.AddCountAds();
    seen.push_back(settings.GetCountAd());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1}));
}

// A value below 8 goes up by one and anything from 8 upwards returns to 0. Negative values climb
// as well, so -5 becomes -4, and the bound is tested before adding so that INT_MAX cannot
// overflow.
TEST_F(GameSettingsTest, CountAdsFromAnyStoredValue) {
  const std::pair<int, int> cases[] = {
      {7, 8},    {8, 0},       {9, 0},
      {1000, 0}, {INT_MAX, 0},  // above the bound: back to 0, never an overflow
      {-1, 0},   {-5, -4},     {INT_MIN, INT_MIN + 1},
  };
  for (const auto& [stored, expected] : cases) {
    store.SetInt(GameSettings::KEY_COUNT_ADS, stored);
    settings.AddCountAds();
    EXPECT_EQ(settings.GetCountAd(), expected) << stored;
  }
}

struct BestScoreCase {
  std::optional<int> stored;
  int newScore;
  std::optional<int> expected;
};

// A tie does not count as beaten: 10 against 10 writes nothing. A first score of 0 leaves the key
// missing, because it does not exceed the default of 0.
TEST_F(GameSettingsTest, BestScoreIsStoredOnlyWhenBeaten) {
  const BestScoreCase cases[] = {
      {{}, 5, 5},   {{}, 0, {}},  {{}, -3, {}},  // the missing best reads as 0
      {10, 11, 11}, {10, 10, 10}, {10, 9, 10},
  };
  for (const auto& c : cases) {
    store.DeleteAll();
    store.Seed(GameSettings::KEY_BEST_SCORE, c.stored);
    const int writesBefore = store.writes;
    settings.SaveBestScore(c.newScore);
    EXPECT_EQ(store.Stored(GameSettings::KEY_BEST_SCORE), c.expected) << c.newScore;
    EXPECT_EQ(store.writes - writesBefore, c.expected != c.stored ? 1 : 0) << c.newScore;
  }
}

// Each level keeps its own best progress under a key of its own, beside the endless best score.
TEST_F(GameSettingsTest, TheBestProgressOfEachLevelIsStoredUnderItsOwnKeyOnlyWhenBeaten) {
  // The 40 is lower than the stored 86 and is dropped, while level 12 is unaffected because the
  // level number is part of the key.
  settings.SaveBestProgress(7, 86);
  settings.SaveBestProgress(7, 40);
  settings.SaveBestProgress(12, 5);
  EXPECT_EQ(store.Stored("KEY_BEST_PROGRESS_7"), 86);
  EXPECT_EQ(store.Stored("KEY_BEST_PROGRESS_12"), 5);
  EXPECT_EQ(settings.LoadBestProgress(7), 86);
  EXPECT_EQ(settings.LoadBestProgress(8), 0);
  EXPECT_EQ(settings.LoadBestScore(), 0);
  // Neither an equal result nor a 0 for a level without an entry may cause a write.
  const int writes = store.writes;
  settings.SaveBestProgress(7, 86);
  settings.SaveBestProgress(3, 0);
  EXPECT_EQ(store.writes, writes);
}

// The range is enforced on reading, so 5000 gives 100 and -4 gives 0 even though the store holds
// other numbers.
TEST_F(GameSettingsTest, ABestProgressOutsideAHundredPercentReadsAsTheNearestEnd) {
  store.SetInt("KEY_BEST_PROGRESS_2", 5000);
  store.SetInt("KEY_BEST_PROGRESS_3", -4);
  EXPECT_EQ(settings.LoadBestProgress(2), 100);
  EXPECT_EQ(settings.LoadBestProgress(3), 0);
}

// The save keeps 64 bits: a best score beyond the game's 32 is the best there is, and no game over overwrites it.
TEST(GameSettingsFileTest, ABestScoreBeyondWhatTheGameCountsIsNeverBeaten) {
  platform::testing::TempDirectory folder;
  platform::testing::LogCapture log;
  const auto file = folder / "settings.db";
  // The temporary store creates the table and is destroyed at the end of the statement, before the
  // raw insert opens the file.
  platform::SqliteSettingsStore(file).SetInt(GameSettings::KEY_LEVEL, 1);
  platform::testing::RawDatabase(file).Exec("INSERT INTO settings VALUES ('KEY_BEST_SCORE', 4294967301)");

  platform::SqliteSettingsStore store(file);
  GameSettings settings(store);
  // 4294967301 is 2^32 + 5, so cutting it to 32 bits would give 5, which the score of 100 would
  // beat and overwrite. Reading it as INT_MAX prevents that.
  EXPECT_EQ(settings.LoadBestScore(), INT_MAX);
  settings.SaveBestScore(100);
  EXPECT_EQ(platform::testing::RawDatabase(file).Query("SELECT value FROM settings WHERE key = 'KEY_BEST_SCORE'"),
            "4294967301");
}

}  // namespace
