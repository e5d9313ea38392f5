#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The icons are drawn by tools/make-icons; a picture edited by hand, or a drawing change not yet written out,
// would leave the desktop's icon, the window's icon and the scalable one showing different pictures.
TEST(IconsTest, TheIconsAreWhatTheToolDraws) {
  if (std::system("python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3 to run tools/make-icons";
  const std::filesystem::path tool = std::filesystem::path(HOPWAY_TEST_DATA).parent_path() / "tools" / "make-icons";
  EXPECT_EQ(std::system(("python3 " + tool.string() + " --check").c_str()), 0);
}

}  // namespace
