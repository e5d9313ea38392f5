/*
 * Checks the cache that keeps compiled shader programs on disk, one file per program name, each
 * valid only for the key it was stored with. Tests store a small binary in a temporary folder,
 * then change the name, the key or the file itself and expect Load to return either the exact
 * binary or nothing. Bad files and unusable folders have to come back as a plain failure, after
 * which a caller can go on without the cache.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "platform/render/gl/ProgramCache.h"
#include "platform/settings/TempDirectory.h"

namespace {

using platform::gl::ProgramBinary;
using platform::gl::ProgramCache;
using platform::testing::ReadFile;
using platform::testing::TempDirectory;
using platform::testing::WriteFile;

class ProgramCacheTest : public testing::Test {
 protected:
  TempDirectory folder;
  ProgramCache cache{folder / "shaders"};  // made when the first program is stored
  const std::uint64_t key = ProgramCache::Key({"#version 330 core\n", "vertex", "fragment", "driver"});
  const ProgramBinary binary{0x8740, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
  // Where the cache is expected to put the program "lit". The tests that damage or replace the
  // file write here directly, so this has to follow the cache's own naming.
  std::filesystem::path File() const { return folder / "shaders" / "program-lit.bin"; }
};

TEST_F(ProgramCacheTest, StoredBinaryReadsBackForItsNameAndKeyAlone) {
  ASSERT_TRUE(cache.Store("lit", key, binary));
  EXPECT_EQ(cache.Load("lit", key), binary);
  EXPECT_FALSE(cache.Load("flat", key)) << "another program";
  EXPECT_FALSE(cache.Load("lit", key + 1)) << "other sources or another driver";
  // Storing leaves no ".partial" file behind beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".partial"));
}

TEST_F(ProgramCacheTest, KeyChangesWithEveryPartAndWithTextMovedBetweenParts) {
  // Both lists join to "abc", so a key made from the joined text alone would be the same for both.
  // Where one part ends has to count too.
  EXPECT_NE(ProgramCache::Key({"ab", "c"}), ProgramCache::Key({"a", "bc"}));
  EXPECT_NE(ProgramCache::Key({"a", "b"}), ProgramCache::Key({"a", "c"}));
  EXPECT_EQ(ProgramCache::Key({"a", "b"}), ProgramCache::Key({"a", "b"}));
}

TEST_F(ProgramCacheTest, DamagedFilesReadAsNone) {
  ASSERT_TRUE(cache.Store("lit", key, binary));
  const std::string whole = ReadFile(File());
  struct Case {
    const char* what;
    std::function<std::string(std::string)> damage;
  };
  const Case cases[] = {
      {"empty", [](std::string) { return std::string(); }},
      {"cut inside the header", [](std::string bytes) { return bytes.substr(0, 10); }},
      {"cut inside the program", [](std::string bytes) { return bytes.substr(0, bytes.size() - 1); }},
      {"a byte too many", [](std::string bytes) { return bytes + '\0'; }},
      {"another magic", [](std::string bytes) { return bytes.replace(0, 1, "X"); }},
      {"a length of nothing", [](std::string bytes) { return bytes.replace(20, 4, std::string(4, '\0')); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Each case damages its own copy of the intact file, so damage does not add up. Name and key
    // stay right, which leaves the damage as the only reason to refuse.
    WriteFile(File(), each.damage(whole));
    EXPECT_FALSE(cache.Load("lit", key));
  }
}

TEST_F(ProgramCacheTest, AFolderThatCannotBeMadeStoresNothing) {
  // A regular file stands where a parent folder is needed, so "shaders" cannot be created beneath
  // it.
  WriteFile(folder / "file", "in the way");
  const ProgramCache blocked(folder / "file" / "shaders");
  EXPECT_FALSE(blocked.Store("lit", key, binary));
  EXPECT_FALSE(blocked.Load("lit", key));
}

// Whatever stands under a program's name that is not one of its files reads as no program, at once and without
// reading it, and the next program stored takes its place.
TEST_F(ProgramCacheTest, WhatIsNoFileUnderTheNameReadsAsNoneAndIsReplaced) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
  };
  const Case cases[] = {
      {"a folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
      {"a FIFO", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
      {"a link to a device",
       [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }},
      {"a link to a program",
       [this](const std::filesystem::path& file) {
         // The link leads to a valid program stored under the same key, so it is the link that
         // gets refused and not what it points to. A failed ASSERT here leaves only the lambda;
         // the loop below goes on.
         ASSERT_TRUE(cache.Store("flat", key, binary));
         std::filesystem::create_symlink(folder / "shaders" / "program-flat.bin", file);
       }},
      {"a file far larger than any program",
       [](const std::filesystem::path& file) {
         WriteFile(file, "");
         std::filesystem::resize_file(file, std::uintmax_t{1} << 30);  // sparse: costs the disk nothing
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Removes what the previous case left under the name. The folder is then made by hand, because
    // `make` needs it before anything has been stored.
    std::filesystem::remove_all(folder / "shaders");
    std::filesystem::create_directories(folder / "shaders");
    each.make(File());
    // Opening a FIFO that has no writer normally blocks, and /dev/zero never ends, so a Load that
    // simply opened and read the path could hang here.
    EXPECT_FALSE(cache.Load("lit", key));
    ASSERT_TRUE(cache.Store("lit", key, binary));
    // symlink_status does not follow links, so a link left in place fails this check even when it
    // points to a regular file.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(File())));
    EXPECT_EQ(cache.Load("lit", key), binary);
  }
}

}  // namespace
