#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings/LogCapture.h"
#include "platform/settings/TempDirectory.h"
#include "ui/WebPage.h"

namespace {

using testing::HasSubstr;

// The configured page is a web address or a page of the game's own data; nothing else is ever opened.
TEST(WebPage, APageAddressIsAWebAddressOrAPageInTheDataFolder) {
  platform::testing::TempDirectory root;
  const std::filesystem::path data = root / "data";
  std::filesystem::create_directories(data / "sub");
  platform::testing::WriteFile(data / "privacy.html", "<p>kept here</p>");
  platform::testing::WriteFile(data / "sub" / "my page.html", "<p>and here</p>");
  platform::testing::WriteFile(root / "secret.html", "<p>not the game's</p>");
  std::filesystem::create_symlink(root / "secret.html", data / "link.html");
  const std::string folder = std::filesystem::canonical(data).string();
  struct Case {
    std::string configured;
    std::optional<std::string> address;
  };
  const Case cases[] = {
      {"https://hopway.example/privacy", "https://hopway.example/privacy"},
      {"http://hopway.example/privacy", "http://hopway.example/privacy"},
      {"privacy.html", "file://" + folder + "/privacy.html"},
      {"sub/my page.html", "file://" + folder + "/sub/my%20page.html"},
      {"missing.html", std::nullopt},
      {"sub", std::nullopt},
      {"../secret.html", std::nullopt},
      {(root / "secret.html").string(), std::nullopt},
      {"link.html", std::nullopt},  // a link inside that leads out
      {"file:///etc/passwd", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.configured);
    platform::testing::LogCapture log;
    EXPECT_EQ(PageAddress(each.configured, data), each.address);
    EXPECT_EQ(log.Lines().size(), each.address ? 0u : 1u);
  }
}

// The page the privacy row opens says what the game keeps and where, that it sends nothing, and what the
// advertisements on the desktop are.
TEST(WebPage, TheShippedPrivacyPageSaysWhatTheGameKeeps) {
  const std::string page = platform::testing::ReadFile(std::filesystem::path(HOPWAY_ASSETS) / "privacy.html");
  for (const char* part : {"settings.db", "hopway.log", "~/.local/share/Hopway/Hopway/", "sends nothing",
                           "\"Advertisement\"", "--autoplay"}) {
    EXPECT_THAT(page, HasSubstr(part));
  }
}

}  // namespace
