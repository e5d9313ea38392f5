// Which file a resource path may name: never one outside the data folder, whatever the path's steps or links, and
// never one of two files that the path would name alike.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "../settings/LogCapture.h"
#include "../settings/TempDirectory.h"
#include "platform/resources/Resources.h"
#include "platform/scene/LoadError.h"

using platform::LoadError;
using platform::Resources;
using platform::testing::WriteFile;
using testing::HasSubstr;

namespace {

/// A data folder made on the spot: "data" with its "Resources", beside a folder "outside" that it must not reach.
class ResourcePathTest : public testing::Test {
 protected:
  ResourcePathTest() {
    for (const char* folder : {"data/Resources/templates", "data/Resources/blocks", "outside"}) {
      std::filesystem::create_directories(temp / folder);
    }
    Template("outside/secret.json", "Secret");
    Template("data/Resources/templates/Real.json", "Real");
  }

  std::filesystem::path Data() const { return temp / "data"; }
  void Template(const std::string& file, const std::string& name) {
    WriteFile(temp / file, R"({"name": ")" + name + R"("})");
  }
  void Link(const std::string& link, const std::filesystem::path& target) {
    std::filesystem::create_symlink(target, temp / link);
  }
  /// What loading `path` says, or "loaded <name>".
  static std::string Load(Resources& resources, const std::string& path) {
    try {
      return "loaded " + resources.LoadTemplate(path)->Root().name;
    } catch (const LoadError& error) {
      return error.what();
    }
  }

  platform::testing::TempDirectory temp;
  const platform::ComponentRegistry registry;
};

TEST_F(ResourcePathTest, NoPathLeavesTheDataFolderByItsStepsOrThroughALink) {
  Link("data/Resources/templates/Escape.json", temp / "outside/secret.json");
  Link("data/Resources/Linked", temp / "outside");
  Link("data/Resources/templates/Shortcut.json", "Real.json");  // a link that stays inside is a file like any
  struct Case {
    std::string path;
    std::string said;
  };
  const Case cases[] = {
      {"../outside/secret", "resource path \"../outside/secret\" leaves the data folder"},
      {"templates/../../../outside/secret", "leaves the data folder"},
      {(temp / "outside/secret").string(), "leaves the data folder"},
      {"templates/Escape", "Escape.json leads out of " + (Data() / "Resources").string() + " through a symbolic link"},
      {"Linked/secret", "no resource \"Linked/secret\""},  // folders reached through a link are not searched
      {"templates/Shortcut", "loaded Real"},
  };
  Resources resources(Data(), registry);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.path);
    EXPECT_THAT(Load(resources, each.path), HasSubstr(each.said));
  }
}

// What stands where a file should and is none is named for what it is, never waited on nor taken for nothing there:
// a FIFO named as a template would hang the game, a folder named as one would read as no such resource.
TEST_F(ResourcePathTest, WhatIsNoFileIsNamedForWhatItIsAndRefused) {
  const std::filesystem::path templates = Data() / "Resources/templates";
  ASSERT_EQ(::mkfifo((templates / "Pipe.json").c_str(), 0644), 0);
  std::filesystem::create_directory(templates / "Folder.json");
  Link("data/Resources/templates/Gone.json", templates / "nothing.json");
  Link("data/Resources/templates/Zero.json", "/dev/zero");
  const std::pair<const char*, std::string> cases[] = {
      {"templates/Pipe", (templates / "Pipe.json").string() + " is a FIFO, not a file"},
      {"templates/Folder", (templates / "Folder.json").string() + " is a folder, not a file"},
      {"templates/Gone", (templates / "Gone.json").string() + " is a symbolic link that leads nowhere"},
      {"templates/Zero", (templates / "Zero.json").string() + " leads out of"},
  };
  Resources resources(Data(), registry);
  for (const auto& [path, said] : cases) {
    SCOPED_TRACE(path);
    EXPECT_THAT(Load(resources, path), HasSubstr(said));
    EXPECT_THROW(resources.Find(path), LoadError);
  }
  EXPECT_EQ(resources.Find("templates"), std::nullopt) << "a folder of resources is no resource";
}

TEST_F(ResourcePathTest, ADataFolderReachedThroughALinkIsTheFolderItLeadsTo) {
  // As the build links the source tree's data folder beside the game.
  Link("linked-data", Data());
  Link("data/JSON", temp / "outside");  // the level data may not lead out either
  Resources resources(temp / "linked-data", registry);
  EXPECT_EQ(Load(resources, "templates/Real"), "loaded Real");
  EXPECT_EQ(resources.DataFile("Assets/Resources/templates/Real.json"),
            temp / "linked-data/Resources/templates/Real.json");
  try {
    resources.DataFile("Assets/JSON/blocks.json");
    ADD_FAILURE() << "resolved";
  } catch (const LoadError& error) {
    EXPECT_THAT(error.what(), HasSubstr("JSON/blocks.json leads out of"));
    EXPECT_THAT(error.what(), HasSubstr("through a symbolic link"));
  }
}

TEST_F(ResourcePathTest, FilesThatOnePathWouldNameAreReportedWhenTheIndexIsBuiltAndThePathIsRefused) {
  Template("data/Resources/templates/Game.json", "Game");
  WriteFile(Data() / "Resources/templates/GAME.txt", "notes");
  Template("data/Resources/blocks/Block_1.json", "Block_1");
  Template("data/Resources/blocks/block_1.JSON", "block_1");
  Template("data/Resources/blocks/Block_2.json", "Block_2");
  platform::testing::LogCapture log;
  Resources resources(Data(), registry);

  const auto both = [&](const std::string& first, const std::string& second) {
    return testing::AllOf(HasSubstr((Data() / "Resources" / first).string()),
                          HasSubstr((Data() / "Resources" / second).string()));
  };
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_THAT(log.Lines()[0].text, both("blocks/Block_1.json", "blocks/block_1.JSON"));
  EXPECT_THAT(log.Lines()[1].text, both("templates/GAME.txt", "templates/Game.json"));
  EXPECT_THAT(Load(resources, "templates/game"), both("templates/GAME.txt", "templates/Game.json"));
  EXPECT_THROW(resources.Find("Templates/GAME"), LoadError);
  // A folder's bulk load asks for the clashing template too, rather than leave it out unsaid.
  EXPECT_THROW(resources.LoadAll("blocks"), LoadError);
  EXPECT_EQ(Load(resources, "blocks/Block_2"), "loaded Block_2");
  EXPECT_EQ(Load(resources, "templates/Real"), "loaded Real");
}

}  // namespace
