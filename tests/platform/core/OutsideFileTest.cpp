/*
 * Checks how files from outside the program are read: the whole content comes back, or nothing and
 * a reason. A table pairs a maker, which puts something under a name, with the rules for reading
 * it and the expected refusal; one loop makes, reads and compares each entry. A second test checks
 * the words used for things that are not regular files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "platform/OutsideFile.h"
#include "platform/settings/TempDirectory.h"

// Files from outside the program are read only when they are files, and only as far as their bound.
namespace {

namespace fs = std::filesystem;
using platform::OutsideFileRules;
using platform::ReadOutsideFile;

struct Case {
  const char* name;
  std::function<void(const fs::path&)> make;
  OutsideFileRules rules;
  const char* refusal;  // empty: read
};

TEST(OutsideFileTest, OnlyARegularFileWithinItsBoundIsRead) {
  platform::testing::TempDirectory folder;
  // These are exactly 12 bytes, so the table meets the bound from both sides: a limit of 12 still
  // reads the file, a limit of 11 refuses it.
  platform::testing::WriteFile(folder / "target", "twelve bytes");
  const Case cases[] = {
      {"a file", [](const fs::path& p) { platform::testing::WriteFile(p, "twelve bytes"); }, {.maxBytes = 12}, ""},
      {"an empty file", [](const fs::path& p) { platform::testing::WriteFile(p, ""); }, {.maxBytes = 12}, ""},
      {"a link to a file", [&](const fs::path& p) { fs::create_symlink(folder / "target", p); }, {.maxBytes = 12}, ""},
      {"a file past its bound",
       [](const fs::path& p) { platform::testing::WriteFile(p, "twelve bytes"); },
       {.maxBytes = 11, .holder = "a sound"},
       "is 12 bytes, more than the 11 bytes a sound may have"},
      {"nothing", [](const fs::path&) {}, {.maxBytes = 12}, "cannot be opened: No such file or directory"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, {.maxBytes = 12}, "is a folder, not a file"},
      {"a FIFO",
       [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       {.maxBytes = 12},
       "is a FIFO, not a file"},
      {"a link to a device",
       [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       {.maxBytes = 12},
       "is a device, not a file"},
      {"a link where links are refused",
       [&](const fs::path& p) { fs::create_symlink(folder / "target", p); },
       {.maxBytes = 12, .refuseLinks = true},
       "is a symbolic link, not a file"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // The case's name doubles as its file name, so names must differ or two makers would meet at
    // one path.
    const fs::path file = folder / each.name;
    each.make(file);
    std::string error;
    const auto read = ReadOutsideFile(file, each.rules, error);
    if (*each.refusal == '\0') {
      // Tests that there is a result, not that it has content: the empty file must give an empty
      // text and not a refusal.
      ASSERT_TRUE(read) << error;
      EXPECT_EQ(*read, platform::testing::ReadFile(file));
    } else {
      EXPECT_FALSE(read);
      // The whole message has to match, so it carries the reason alone, without the file's path.
      EXPECT_EQ(error, each.refusal);
    }
  }
}

TEST(OutsideFileTest, WhatIsThereAndIsNoFileIsNamed) {
  platform::testing::TempDirectory folder;
  platform::testing::WriteFile(folder / "file", "");
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
  EXPECT_EQ(platform::NotARegularFile(folder / "file"), "");
  // A name with nothing under it gives the same empty answer as a regular file, so an empty answer
  // does not mean that the file exists.
  EXPECT_EQ(platform::NotARegularFile(folder / "nothing"), "");
  EXPECT_EQ(platform::NotARegularFile(folder.Path()), "a folder");
  EXPECT_EQ(platform::NotARegularFile(folder / "fifo"), "a FIFO");
  EXPECT_EQ(platform::NotARegularFile("/dev/null"), "a device");
}

}  // namespace
