// The authoring command that writes the level data files from the templates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "e2e/GameProcess.h"

namespace {

using testing::HasSubstr;

// Reads in binary so that the comparisons below are byte for byte; a file that cannot be opened
// gives an empty string.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ExportTest, TheExportWritesBothListsAsCommittedAndFailsNamingAFileItCannotWrite) {
  // A data folder of the game's templates, with nowhere yet for the lists to go.
  const e2e::ScratchFolder folder{"hopway-export"};
  const std::filesystem::path data = folder / "Assets";
  std::filesystem::create_directories(data);
  // The templates are linked, not copied, while JSON stays a path inside the scratch folder, so
  // the export does not write over the committed lists.
  std::filesystem::create_directory_symlink(std::filesystem::path(HOPWAY_ASSETS) / "Resources", data / "Resources");
  const std::filesystem::path json = data / "JSON";
  const std::string withData = " --data " + data.string();

  // The JSON folder does not exist yet, so neither list can be written, and the output must name
  // both files.
  e2e::Result result = e2e::RunGame(folder, "--export all" + withData);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.output, HasSubstr((json / "levels.json").string()));
  EXPECT_THAT(result.output, HasSubstr((json / "blocks.json").string()));

  std::filesystem::create_directories(json);
  // Exported one at a time, so that the absence of levels.json shows that this run wrote only its
  // own list.
  result = e2e::RunGame(folder, "--export blocks" + withData);
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_FALSE(std::filesystem::exists(json / "levels.json"));
  result = e2e::RunGame(folder, "--export levels" + withData);
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_THAT(ReadAll(e2e::PreferenceFolderIn(folder) / "hopway.log"), HasSubstr("SaveJSON"));
  const std::filesystem::path committed = std::filesystem::path(HOPWAY_ASSETS) / "JSON";
  EXPECT_EQ(ReadAll(json / "blocks.json"), ReadAll(committed / "blocks.json"));
  EXPECT_EQ(ReadAll(json / "levels.json"), ReadAll(committed / "levels.json"));

  EXPECT_EQ(e2e::RunGame(folder, "--export all --check" + withData).exitCode, 0);
  // The temporary stream closes at the end of this statement, so the extra space is in the file
  // before the game runs. That one byte must fail the check, which names blocks.json but not the
  // untouched levels.json.
  std::ofstream(json / "blocks.json", std::ios::app) << " ";
  result = e2e::RunGame(folder, "--export all --check" + withData);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.output, HasSubstr((json / "blocks.json").string() + " is not what the templates give"));
  EXPECT_THAT(result.output, testing::Not(HasSubstr("levels.json")));
}

}  // namespace
