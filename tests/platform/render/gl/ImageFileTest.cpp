#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/render/gl/ImageFile.h"
#include "platform/settings/TempDirectory.h"

// Pictures are bounded by the size their header gives, before a pixel is decoded.
namespace {

using platform::gl::CheckImageHeader;
using platform::gl::ImageLimits;
using platform::gl::ReadImage;

void PutBigEndian(std::string& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

/// The start of a PNG file of `width` x `height` pixels: its signature and header chunk, and nothing that decodes.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  std::string bytes = "\x89PNG\r\n\x1a\n";
  PutBigEndian(bytes, 13);
  bytes += "IHDR";
  PutBigEndian(bytes, width);
  PutBigEndian(bytes, height);
  bytes += std::string("\x08\x06\x00\x00\x00", 5);
  return bytes;
}

TEST(ImageFileTest, AHeaderPastTheLimitsIsRefusedAndOneWithinThemIsNot) {
  const struct {
    std::uint32_t width, height;
    bool refused;
  } cases[] = {
      {1280, 720, false},  // the game's largest background
      {4096, 4096, false},  {ImageLimits::kSide, 2048, false}, {4097, 4096, true}, {ImageLimits::kSide + 1, 1, true},
      {25000, 25000, true}, {0xFFFFFFFF, 0xFFFFFFFF, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::to_string(each.width) + " x " + std::to_string(each.height));
    EXPECT_EQ(CheckImageHeader(PngHeader(each.width, each.height)).has_value(), each.refused);
  }
  EXPECT_EQ(CheckImageHeader("GIF89a, a picture of another kind"), "is not a PNG picture");
  EXPECT_EQ(CheckImageHeader(PngHeader(64, 64).substr(0, 20)), "is not a PNG picture");
}

// A file of a few bytes claiming 25000 x 25000 pixels would decode to 2.5 GB: it is refused as it is read, saying so.
TEST(ImageFileTest, APictureTooLargeIsRefusedByItsHeaderAndARealSpriteReads) {
  platform::testing::TempDirectory folder;
  platform::testing::WriteFile(folder / "huge.png", PngHeader(25000, 25000) + std::string(600, '\0'));
  std::string error;
  EXPECT_FALSE(ReadImage(folder / "huge.png", error));
  EXPECT_EQ(error, "is 25000 x 25000 pixels, more than a picture may have (16777216 pixels, 8192 to a side)");

  const auto sprite = ReadImage(std::string(HOPWAY_ASSETS) + "/Resources/UI/play.png", error);
  ASSERT_TRUE(sprite) << error;
  EXPECT_GT(sprite->width, 0);
  EXPECT_EQ(sprite->rgba.size(), static_cast<std::size_t>(sprite->width) * sprite->height * 4);
}

}  // namespace
