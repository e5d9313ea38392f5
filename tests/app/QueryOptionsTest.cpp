// The command line a web page's address asks for.
#include <gtest/gtest.h>

#include "app/QueryOptions.h"

namespace app {
namespace {

struct Case {
  const char* query;
  std::vector<std::string> arguments;
  std::vector<std::string> ignored;
};

TEST(QueryOptionsTest, TheOptionsALinkMayGiveAndNothingElse) {
  const Case cases[] = {
      {"", {}, {}},
      {"?", {}, {}},
      {"?seed=1&autoplay=1&scene=Level", {"--seed", "1", "--autoplay", "--scene", "Level"}, {}},
      {"seed=7&frames=600", {"--seed", "7", "--frames", "600"}, {}},
      {"?autoplay", {"--autoplay"}, {}},
      {"?autoplay=0", {}, {}},
      {"?scene=Game+Trial&scene=%47ame", {"--scene", "Game Trial", "--scene", "Game"}, {}},
      {"?scene=100%&&&seed=2", {"--scene", "100%", "--seed", "2"}, {}},
      {"?autoplay=1&settings=demo", {"--autoplay", "--settings", "demo"}, {}},
      // A link never reaches the files or the modes a page should not use; a name a sharer added is harmless.
      {"?data=/&screenshot=a.png&headless=1&export=all&utm_source=x",
       {},
       {"data", "screenshot", "headless", "export", "utm_source"}},
      {"?seed&scene", {}, {"seed", "scene"}},  // a value option without its value
      {"?--seed=3", {}, {"--seed"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> ignored;
    EXPECT_EQ(QueryArguments(c.query, ignored), c.arguments) << c.query;
    EXPECT_EQ(ignored, c.ignored) << c.query;
  }
}

}  // namespace
}  // namespace app
