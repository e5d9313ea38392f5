#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "ui/WebPage.h"

namespace {

TEST(WebPage, OnlyWebAddressesAreHandedToTheBrowser) {
  std::vector<std::string> lines;
  platform::Log::SetSink([&](std::string_view, std::string_view line) { lines.emplace_back(line); });
  for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "; rm -rf ~", ""}) {
    OpenInSystemBrowser(address);
  }
  platform::Log::SetSink({});
  ASSERT_EQ(lines.size(), 4u);
  for (const std::string& line : lines) EXPECT_TRUE(line.starts_with("Not a web address")) << line;
}

}  // namespace
