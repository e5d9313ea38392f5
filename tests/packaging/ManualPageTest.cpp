// The manual page is written by hand; these keep it and the command line telling the same story, so that an
// option added to the game cannot go undocumented, nor one taken away stay in the page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "e2e/GameProcess.h"

namespace {

using Options = std::set<std::string>;

const std::regex kOption("(^|[ ,])(--?[a-z][a-z0-9-]*)");

/// Every option `hopway --help` lists: the names at the head of its option lines.
Options HelpOptions(const std::string& help) {
  Options options;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  -", 0) != 0) continue;
    const std::string names = line.substr(0, line.find_first_of(" =", line.find_first_not_of(' ')));
    for (std::sregex_iterator it(names.begin(), names.end(), kOption), end; it != end; ++it) {
      options.insert((*it)[2]);
    }
  }
  return options;
}

/// Every option the page's OPTIONS section gives a paragraph of its own: the names on the line after each ".TP".
Options ManualOptions(const std::string& page) {
  Options options;
  std::istringstream lines(page);
  bool inOptions = false, tagLine = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(".SH", 0) == 0) inOptions = line == ".SH OPTIONS";
    if (!inOptions) continue;
    if (tagLine) {
      const std::string plain = std::regex_replace(line, std::regex(R"(\\-)"), "-");
      for (std::sregex_iterator it(plain.begin(), plain.end(), kOption), end; it != end; ++it) {
        options.insert((*it)[2]);
      }
    }
    tagLine = line == ".TP";
  }
  return options;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

TEST(ManualPageTest, EveryOptionOfTheHelpHasItsParagraphAndNoOtherDoes) {
  const e2e::Result help = e2e::RunCommand(std::string(HOPWAY_EXECUTABLE) + " --help");
  ASSERT_EQ(help.exitCode, 0);
  const Options listed = HelpOptions(help.output);
  ASSERT_THAT(listed, testing::IsSupersetOf({"--help", "--version", "--data"})) << help.output;

  const std::string page = ReadFile(std::filesystem::path(HOPWAY_TEST_DATA).parent_path() / "packaging/hopway.6");
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(ManualOptions(page), listed) << "packaging/hopway.6 and hopway --help list different options";
}

}  // namespace
