#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/resources/Resources.h"
#include "platform/scene/LoadError.h"

namespace {

// The level data files are named as in the source tree ("Assets/JSON/blocks.json"); an installed game's data folder
// is "share/hopway", a developer's may be any folder given with --data.
TEST(DataFileTest, TheSourceTreeNameStandsForTheDataFolderWhateverItIsCalled) {
  struct Case {
    const char* dataFolder;
    const char* file;
    const char* resolved;
  };
  const Case cases[] = {
      {"/opt/game/share/hopway", "Assets/JSON/blocks.json", "/opt/game/share/hopway/JSON/blocks.json"},
      {"/src/hopway/Assets", "Assets/JSON/blocks.json", "/src/hopway/Assets/JSON/blocks.json"},
      {"/home/maker/levels-draft", "Assets/JSON/levels.json", "/home/maker/levels-draft/JSON/levels.json"},
      {"/src/hopway/Assets", "notes/readme.txt", "/src/hopway/notes/readme.txt"},
  };
  const platform::ComponentRegistry registry;
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.dataFolder) + " + " + each.file);
    const platform::Resources resources(each.dataFolder, registry);
    EXPECT_EQ(resources.DataFile(each.file), std::filesystem::path(each.resolved));
  }
}

TEST(DataFileTest, APathThatWouldLeaveTheDataFolderIsRefused) {
  const platform::ComponentRegistry registry;
  const platform::Resources resources("/opt/game/share/hopway", registry);
  for (const char* file : {"Assets/../../secrets", "/etc/passwd", "../Assets/JSON/blocks.json"}) {
    SCOPED_TRACE(file);
    EXPECT_THROW(resources.DataFile(file), platform::LoadError);
  }
}

}  // namespace
