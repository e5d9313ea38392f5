/*
 * Record lists are written to files in a temporary folder and read back, with the file bytes
 * compared against the fixtures. Each test gets a new fixture object, so no files pass from one
 * test to another. The two failure tests loop over tables of cases that share one folder. A failed
 * write must throw filesystem_error and a failed read LoadError, both with the path in the text.
 * The write cases also check that the earlier content is still there afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/scene/LoadError.h"
#include "platform/settings/TempDirectory.h"
#include "world/LevelDataFile.h"
#include "world/StoredForm.h"
#include "world/records/RecordFixtures.h"

namespace {

using platform::testing::ReadFile;
using platform::testing::WriteFile;
using records_testing::FixtureBlocks;
using records_testing::FixtureBlocksAsRead;
using records_testing::FixtureLevels;
using records_testing::FixtureText;

class LevelDataFileTest : public ::testing::Test {
 protected:
  platform::testing::TempDirectory folder;
  // Built from folder, so it has to stay declared after it: members are initialised in order of
  // declaration.
  std::filesystem::path blocksFile = folder / "blocks.json";
};

TEST_F(LevelDataFileTest, WrittenListsHoldTheStoredFormAndReadBack) {
  WriteRecordList(FixtureBlocks(), blocksFile);
  WriteRecordList(FixtureLevels(), folder / "levels.json");
  EXPECT_EQ(ReadFile(blocksFile), FixtureText("blocks.json"));
  EXPECT_EQ(ReadFile(folder / "levels.json"), FixtureText("levels.json"));

  const auto read = ReadBlockList(blocksFile);
  EXPECT_EQ(ToStoredForm(read), ToStoredForm(FixtureBlocksAsRead()));
  // An assertion rather than an expectation, because indexing read[0] below would be undefined on
  // an empty vector.
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].Platforms->at(2).Position.y, 0.100000009f);  // bit for bit, not within the Vec3 tolerance
}

TEST_F(LevelDataFileTest, AShorterListReplacesEverythingALongerOneWrote) {
  // The longer list has to go first: if the second write did not cut the file, old bytes would
  // follow the "[]".
  WriteRecordList(FixtureBlocks(), blocksFile);
  WriteRecordList(std::vector<BlockInfo>{}, blocksFile);
  EXPECT_EQ(ReadFile(blocksFile), "[]");
  EXPECT_TRUE(ReadBlockList(blocksFile).empty());
  // Counts the entries of the folder; blocks.json alone gives 1.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "a temporary file is left";
}

TEST_F(LevelDataFileTest, AFailedWriteReportsTheFileAndKeepsWhatItHeld) {
  const struct {
    const char* name;
    std::filesystem::path file;
    std::function<void(const std::filesystem::path&)> prepare;
    std::vector<BlockInfo> blocks;
  } cases[] = {
      {"a missing folder", folder / "JSON" / "blocks.json", [](const auto&) {}, FixtureBlocks()},
      {"the temporary file's place is taken", blocksFile,
       [](const auto& file) { std::filesystem::create_directory(file.string() + ".tmp"); }, FixtureBlocks()},
      {"a value JSON cannot hold",
       blocksFile,
       [](const auto&) {},
       {BlockInfo{1, 5, {NAN, 0, 0}, std::vector<PlatformInfo>{}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // This always goes to blocksFile, also in the first case, whose target lies in a folder that
    // does not exist. It must come before prepare, which sets up the obstacle for the write.
    WriteFile(blocksFile, "old content");
    c.prepare(c.file);
    try {
      WriteRecordList(c.blocks, c.file);
      ADD_FAILURE() << "written without error";
    } catch (const std::filesystem::filesystem_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.file.string()), std::string::npos) << error.what();
    }
    EXPECT_EQ(ReadFile(blocksFile), "old content");
    // True for the first case alone; the other two target blocksFile, whose content has just been
    // compared.
    if (c.file != blocksFile) {
      EXPECT_FALSE(std::filesystem::exists(c.file));
    }
  }
}

TEST_F(LevelDataFileTest, AnUnusableFileIsAnErrorNamingTheFileAndTheMember) {
  WriteFile(folder / "broken.json", R"([{"CountPlaforms":3)");
  WriteFile(folder / "wrong.json", R"([{"Platforms":[{"IsLie":"no"}]}])");
  // Brackets around spaces are a valid empty array, so size is the one reason to refuse it: two
  // bytes more than kMaxRecordListBytes.
  WriteFile(folder / "large.json", "[" + std::string(kMaxRecordListBytes, ' ') + "]");  // not read to the end
  ASSERT_EQ(::mkfifo((folder / "fifo.json").c_str(), 0644), 0);  // would wait for a writer for ever
  const struct {
    std::filesystem::path file;
    const char* message;
  } cases[] = {
      {folder / "missing.json", "cannot be opened"},
      {folder.Path(), "is a folder, not a file"},
      {folder / "fifo.json", "is a FIFO, not a file"},
      {folder / "broken.json", "not valid JSON"},
      {folder / "wrong.json", R"([0].Platforms[0].IsLie: expected true or false, found "no")"},
      {folder / "large.json", "more than the 8388608 bytes a record list may have"},
  };
  for (const auto& [file, message] : cases) {
    try {
      ReadBlockList(file);
      ADD_FAILURE() << "read without error: " << file;
    } catch (const platform::LoadError& error) {
      const std::string text = error.what();
      // Searching backwards from position 0 can match only at the very start, so the message has
      // to begin with the path and a colon.
      EXPECT_EQ(text.rfind(file.string() + ": ", 0), 0u) << text;
      EXPECT_NE(text.find(message), std::string::npos) << text;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "missing.json")) << "reading must not create the file";
}

}  // namespace
