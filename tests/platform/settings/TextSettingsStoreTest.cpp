// The browser's settings store: values as texts in the site's local storage, beside the site's other keys.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "platform/settings/LogCapture.h"
#include "platform/settings/MapTextStorage.h"
#include "platform/settings/TextSettingsStore.h"

namespace platform {
namespace {

using ::testing::HasSubstr;

// `store` is built on `storage`, so `storage` is declared before it: it then exists first and is
// destroyed last. The tests also go past the store to `storage.texts`, to plant raw texts and to
// see what was really written.
class TextSettingsStoreTest : public ::testing::Test {
 protected:
  testing::LogCapture log;
  testing::MapTextStorage storage;
  TextSettingsStore store{storage};
};

TEST_F(TextSettingsStoreTest, ValuesAreDecimalTextsUnderTheGamesPrefixWithOddBytesSpelledOut) {
  store.SetInt("KEY_LEVEL", 12);
  store.SetInt("KEY_TIME_USE_LIFE", INT_MIN);
  // In UTF-8 the é is two bytes, C3 and A9, each spelled out on its own. The percent sign is
  // escaped as well, or a name holding "%20" would share its key with one holding a space.
  store.SetInt("clé %:", 1);
  EXPECT_EQ(storage.texts, (std::map<std::string, std::string>{{"hopway:KEY_LEVEL", "12"},
                                                               {"hopway:KEY_TIME_USE_LIFE", "-2147483648"},
                                                               {"hopway:cl%C3%A9%20%25%3A", "1"}}));
}

TEST_F(TextSettingsStoreTest, TheSitesOtherKeysAreNeitherReadNorDeleted) {
  storage.texts = {{"KEY_LEVEL", "9"}, {"other:KEY_LEVEL", "8"}, {"hopway:KEY_LEVEL", "3"}};
  EXPECT_EQ(store.GetInt("KEY_LEVEL", 1), 3);
  store.DeleteAll();
  EXPECT_EQ(storage.texts, (std::map<std::string, std::string>{{"KEY_LEVEL", "9"}, {"other:KEY_LEVEL", "8"}}));
  EXPECT_EQ(store.GetInt("KEY_LEVEL", 1), 1);
}

TEST_F(TextSettingsStoreTest, ANamedSaveAndThePlayersOwnKeepApart) {
  // The prefixes "hopway@demo%3A1:" and "hopway:" differ at the seventh character, so no key of
  // one save begins with the prefix of the other.
  TextSettingsStore named(storage, TextSettingsStore::NamedPrefix("demo:1"));
  store.SetInt("KEY_LEVEL", 3);
  named.SetInt("KEY_LEVEL", 9);
  EXPECT_EQ(storage.texts.at("hopway@demo%3A1:KEY_LEVEL"), "9");
  EXPECT_EQ(store.GetInt("KEY_LEVEL", 1), 3);
  named.DeleteAll();
  EXPECT_EQ(named.GetInt("KEY_LEVEL", 1), 1);
  EXPECT_EQ(store.GetInt("KEY_LEVEL", 1), 3);
  // Written again so that the player's own DeleteAll has a named value it could wrongly remove.
  named.SetInt("KEY_LEVEL", 9);
  store.DeleteAll();
  EXPECT_EQ(named.GetInt("KEY_LEVEL", 1), 9);
}

TEST_F(TextSettingsStoreTest, ATextThatIsNoIntReadsAsTheDefaultAndIsReportedOncePerKey) {
  // A parser that stops at the first odd character would read "12abc" as 12, and strtol would take
  // " 5" and "+5" as 5. Here each of them gives the default, 7.
  for (const char* text : {"", "abc", "12abc", " 5", "+5", "1.5", "0x10", "-", "9e9"}) {
    storage.texts["hopway:KEY_LEVEL"] = text;
    EXPECT_EQ(store.GetInt("KEY_LEVEL", 7), 7) << '"' << text << '"';
  }
  storage.texts["hopway:KEY_DAY"] = "day";
  EXPECT_EQ(store.GetInt("KEY_DAY", 1), 1);
  EXPECT_EQ(store.GetInt("KEY_DAY", 1), 1);
  // Eleven reads leave two lines: nine of KEY_LEVEL, reported with the first text, the empty one,
  // and two of KEY_DAY.
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_THAT(log.Lines()[0].text, HasSubstr("\"KEY_LEVEL\" holds \"\", which is no number"));
  EXPECT_THAT(log.Lines()[1].text, HasSubstr("\"KEY_DAY\" holds \"day\""));
}

// A number written by hand beyond what the game counts in reads as the nearest it can count, never as the default
// or wrapped: a huge best score stays the best.
TEST_F(TextSettingsStoreTest, ANumberBeyond32BitsReadsAsTheNearestAndIsReportedOncePerKey) {
  // 4294967301 is 2^32 + 5, which cut to 32 bits would read as 5. The thirty-digit texts overflow
  // 64 bits too, so clamping a parsed 64-bit number would not cover them.
  const std::pair<const char*, int> cases[] = {{"2147483648", INT_MAX},
                                               {"4294967301", INT_MAX},
                                               {"123456789012345678901234567890", INT_MAX},
                                               {"-2147483649", INT_MIN},
                                               {"-123456789012345678901234567890", INT_MIN}};
  for (const auto& [text, read] : cases) {
    storage.texts["hopway:KEY_BEST_SCORE"] = text;
    EXPECT_EQ(store.GetInt("KEY_BEST_SCORE", 0), read) << text;
  }
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(log.Lines()[0].text, HasSubstr("\"KEY_BEST_SCORE\" holds 2147483648"));
}

TEST_F(TextSettingsStoreTest, AWriteTheStorageRefusesIsLoggedAndTheOldValueStays) {
  store.SetInt("KEY_BEST_SCORE", 40);
  storage.refuseWrites = true;
  store.SetInt("KEY_BEST_SCORE", 41);
  // Unlike the SQLite store, which reads a refused value as written, this one still reads 40.
  EXPECT_EQ(store.GetInt("KEY_BEST_SCORE", 0), 40);
  EXPECT_FALSE(store.KeepsWrites());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, "error");
  EXPECT_THAT(log.Lines()[0].text, HasSubstr("cannot write \"KEY_BEST_SCORE\""));

  storage.refuseWrites = false;
  // A write that is taken makes KeepsWrites true again, with no call to RetryWrites.
  store.SetInt("KEY_BEST_SCORE", 42);
  EXPECT_TRUE(store.KeepsWrites());
}

}  // namespace
}  // namespace platform
