/*
 * Passes WebPages four strings it must turn down, a bare file name among them, and expects four
 * log lines that each open with the refusal.
 */
#include <gtest/gtest.h>

#include "platform/settings/LogCapture.h"
#include "platform/window/WebPages.h"

namespace {

TEST(WebPages, OnlyWebAndFileAddressesAreHandedToTheBrowser) {
  platform::testing::LogCapture log;
  platform::WebPages pages;
  for (const char* address : {"javascript:alert(1)", "; rm -rf ~", "", "privacy.html"}) pages.Open(address);
  ASSERT_EQ(log.Lines().size(), 4u);
  for (const auto& line : log.Lines()) EXPECT_TRUE(line.text.starts_with("Not a web address")) << line.text;
}

}  // namespace
