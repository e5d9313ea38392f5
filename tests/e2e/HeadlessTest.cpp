// Runs the built game as a player's script would, and reads what it prints.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

struct Result {
  int exitCode;
  std::string output;  // standard output, then standard error
};

class HeadlessTest : public testing::Test {
 protected:
  HeadlessTest() {
    folder = std::filesystem::temp_directory_path() / ("hopway-e2e-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  ~HeadlessTest() override { std::filesystem::remove_all(folder); }

  Result Run(const std::string& arguments) const {
    const std::string command = std::string(HOPWAY_EXECUTABLE) + " --settings " + (folder / "settings.db").string() +
                                " " + arguments + " 2>" + (folder / "stderr").string();
    Result result{-1, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    FILE* errors = std::fopen((folder / "stderr").c_str(), "r");
    while (errors && std::fgets(buffer.data(), buffer.size(), errors)) result.output += buffer.data();
    if (errors) std::fclose(errors);
    return result;
  }

  std::filesystem::path folder;
};

TEST_F(HeadlessTest, HeadlessRunEndsWithOneSummaryLine) {
  const Result result = Run("--headless --frames 90");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_THAT(result.output, MatchesRegex("summary frames=90 time=1\\.5 state=[A-Z_]+ level=1 infinite=0 score=[0-9]+ "
                                          "best=[0-9]+\n"));
}

TEST_F(HeadlessTest, BrokenSceneIsReportedWithFileNodeAndFieldAndANonZeroExit) {
  const Result result = Run("--headless --frames 10 --data " + std::string(HOPWAY_TEST_DATA) + "/e2e/fixtures/broken");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.output, HasSubstr("Game.json"));
  EXPECT_THAT(result.output, HasSubstr("Game/Main"));
  EXPECT_THAT(result.output, HasSubstr("\"hero\""));
  EXPECT_THAT(result.output, testing::Not(HasSubstr("summary")));
}

TEST_F(HeadlessTest, CommandLineAnswersAndRefusals) {
  struct Case {
    const char* arguments;
    int exitCode;
    const char* says;
  };
  const Case cases[] = {
      {"--help", 0, "--headless"},
      {"--version", 0, "Hopway"},
      {"--frames 0 --headless", 105, "--frames"},
      {"--size 12by7 --headless", 105, "WxH"},
      {"--bogus", 109, "bogus"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.arguments);
    const Result result = Run(each.arguments);
    EXPECT_EQ(result.exitCode, each.exitCode);
    EXPECT_THAT(result.output, HasSubstr(each.says));
  }
}

}  // namespace
