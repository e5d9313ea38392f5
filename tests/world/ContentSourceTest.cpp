#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The level and block templates are generated from content/; one edited by hand, or a source change not yet
// generated, would make the game differ from what the designers read.
TEST(ContentSourceTest, TheTemplatesAreWhatTheSourceGives) {
  if (std::system("python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3 to run tools/make-levels";
  const std::filesystem::path tool = std::filesystem::path(HOPWAY_TEST_DATA).parent_path() / "tools" / "make-levels";
  EXPECT_EQ(std::system(("python3 " + tool.string() + " --check").c_str()), 0);
}

// The difficulty report in content/ was made from the levels, the player model and the game scene as they are now;
// a change to any of them asks for the report to be made again (tools/difficulty, which plays for minutes: the
// check compares a hash and plays nothing).
TEST(ContentSourceTest, TheDifficultyReportIsMadeFromTheCurrentLevels) {
  if (std::system("python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3 to run tools/difficulty";
  const std::filesystem::path tool = std::filesystem::path(HOPWAY_TEST_DATA).parent_path() / "tools" / "difficulty";
  EXPECT_EQ(std::system(("python3 " + tool.string() + " --check").c_str()), 0);
}

}  // namespace
