#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/DataFolder.h"
#include "platform/settings/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

// An installed prefix and a build tree side by side in one scratch folder:
//   prefix/bin/hopway, prefix/share/hopway/Resources     the installed game
//   build/hopway, build/Assets/Resources                 the build tree
class DataFolderTest : public testing::Test {
 protected:
  /// Makes a data folder (one that holds "Resources") at `relative`.
  fs::path Data(const std::string& relative) {
    fs::create_directories(root / relative / "Resources");
    return root / relative;
  }
  fs::path Folder(const std::string& relative) {
    fs::create_directories(root / relative);
    return root / relative;
  }

  platform::testing::TempDirectory root;
};

TEST_F(DataFolderTest, TheNamedFolderWinsThenTheInstalledShareFolderThenTheBuildTree) {
  const fs::path named = Data("mine");
  const fs::path installed = Data("prefix/share/hopway");
  const fs::path bin = Folder("prefix/bin");
  Data("prefix/bin/Assets");  // a stray build-tree folder in an installed prefix does not shadow the share folder
  const fs::path build = Folder("build");
  const fs::path assets = Data("build/Assets");
  struct Case {
    const char* what;
    fs::path named, executableFolder;
    std::optional<fs::path> found;
  };
  const std::vector<Case> cases = {
      {"--data given", named, bin, named},
      {"--data given in the build tree", named, build, named},
      {"installed", {}, bin, installed},
      {"build tree", {}, build, assets},
      {"a folder with neither", {}, Folder("elsewhere"), std::nullopt},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    EXPECT_EQ(app::FindDataFolder(each.named, each.executableFolder), each.found);
  }
}

TEST_F(DataFolderTest, AFolderWithoutResourcesIsPassedOver) {
  const fs::path bin = Folder("prefix/bin");
  Folder("prefix/share/hopway");  // left behind by an uninstall: empty
  const fs::path assets = Data("prefix/bin/Assets");
  EXPECT_EQ(app::FindDataFolder({}, bin), assets);
}

TEST_F(DataFolderTest, AMovedPrefixFindsItsOwnShareFolder) {
  const fs::path first = Data("first/share/hopway");
  const fs::path moved = Data("moved/share/hopway");
  EXPECT_EQ(app::FindDataFolder({}, Folder("first/bin")), first);
  EXPECT_EQ(app::FindDataFolder({}, Folder("moved/bin")), moved);
}

}  // namespace
