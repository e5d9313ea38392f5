// Renders the built game offscreen and looks at the pictures it writes.
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "e2e/GameProcess.h"

namespace {

using testing::HasSubstr;

/// The exit code the game gives when it cannot make an OpenGL context.
constexpr int kNoGraphics = 3;

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
  friend auto operator<=>(const Rgb&, const Rgb&) = default;
};

class Picture {
 public:
  explicit Picture(const std::filesystem::path& file)
      : surface_(IMG_Load(file.c_str()), SDL_FreeSurface),
        rgba_(surface_ ? SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
              SDL_FreeSurface) {}

  bool Loaded() const { return rgba_ != nullptr; }
  int Width() const { return rgba_->w; }
  int Height() const { return rgba_->h; }
  Rgb At(int x, int y) const {
    const auto* p = static_cast<const std::uint8_t*>(rgba_->pixels) + y * rgba_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  std::size_t CountColours() const {
    std::set<Rgb> colours;
    for (int y = 0; y < Height(); y += 4) {
      for (int x = 0; x < Width(); x += 4) colours.insert(At(x, y));
    }
    return colours.size();
  }

 private:
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba_;
};

using e2e::Result;

class ScreenshotTest : public testing::Test {
 protected:
  /// Runs the game with the offscreen video driver and no sound device, so that no display is needed.
  Result Run(const std::string& arguments) const {
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + e2e::LeakCheck() +
                                e2e::GameCommand(folder) + " --settings " + (folder / "settings.db").string() + " " +
                                arguments + " 2>&1";
    return e2e::RunCommand(command);
  }

  e2e::ScratchFolder folder{"hopway-shot"};
  const std::string fixture = std::string(HOPWAY_TEST_DATA) + "/e2e/fixtures/screenshot";
};

#define SKIP_WITHOUT_GRAPHICS(result) \
  if ((result).exitCode == kNoGraphics) GTEST_SKIP() << "no OpenGL context here: " << (result).output

TEST_F(ScreenshotTest, PictureHasTheAskedSizeTheBackgroundWhereNothingIsAndTheSceneWhereItIs) {
  const auto file = folder / "box.png";
  const Result result = Run("--data " + fixture + " --size 200x300 --screenshot " + file.string());
  SKIP_WITHOUT_GRAPHICS(result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const Picture picture(file);
  ASSERT_TRUE(picture.Loaded());
  EXPECT_EQ(picture.Width(), 200);
  EXPECT_EQ(picture.Height(), 300);
  for (const auto& [x, y] : {std::pair{0, 0}, {199, 0}, {0, 299}, {199, 299}}) {
    EXPECT_EQ(picture.At(x, y), (Rgb{0x20, 0x40, 0xC0})) << "corner " << x << ", " << y;
  }
  const Rgb middle = picture.At(100, 150);  // the lit red box
  EXPECT_GT(middle.r, 120);
  EXPECT_LT(middle.g, middle.r / 2);
  EXPECT_LT(middle.b, middle.r / 2);
}

TEST_F(ScreenshotTest, PatternsPrintASecondShadeOnTheirPlatformsAndAPlainOneHasNone) {
  const auto file = folder / "patterns.png";
  // Four platforms seen from straight above, 9 pixels to a unit: plain, stripes, dots, checks.
  const Result result = Run("--data " + fixture + " --scene Patterns --size 400x200 --screenshot " + file.string());
  SKIP_WITHOUT_GRAPHICS(result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const Picture picture(file);
  ASSERT_TRUE(picture.Loaded());
  struct Case {
    const char* name;
    int x;
    bool patterned;
  };
  for (const Case& each :
       {Case{"plain", 120, false}, {"stripes", 173, true}, {"dots", 227, true}, {"checks", 280, true}}) {
    SCOPED_TRACE(each.name);
    int darkest = 3 * 255, brightest = 0;
    for (int y = 88; y <= 112; ++y) {
      for (int x = each.x - 12; x <= each.x + 12; ++x) {
        const Rgb pixel = picture.At(x, y);
        darkest = std::min(darkest, pixel.r + pixel.g + pixel.b);
        brightest = std::max(brightest, pixel.r + pixel.g + pixel.b);
      }
    }
    if (each.patterned) {
      EXPECT_GT(brightest - darkest, 90);
    } else {
      EXPECT_LT(brightest - darkest, 15);
    }
  }
}

TEST_F(ScreenshotTest, GameSceneRendersAfterTheAskedFrames) {
  const auto file = folder / "game.png";
  const Result result = Run("--frames 60 --screenshot " + file.string());  // one second: the opening has played
  SKIP_WITHOUT_GRAPHICS(result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const Picture picture(file);
  ASSERT_TRUE(picture.Loaded());
  EXPECT_EQ(picture.Width(), 540);  // portrait by default
  EXPECT_EQ(picture.Height(), 960);
  EXPECT_GT(picture.CountColours(), 1u);
}

// Without --frames the picture is the first frame the opening transition no longer covers: the menu as the
// player first sees it. Its first frame is still behind the veil.
TEST_F(ScreenshotTest, WithoutFramesThePictureIsTheFirstFrameAfterTheOpening) {
  const auto opened = folder / "opened.png";
  const auto veiled = folder / "veiled.png";
  const Result first = Run("--screenshot " + opened.string());
  SKIP_WITHOUT_GRAPHICS(first);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(Run("--frames 1 --screenshot " + veiled.string()).exitCode, 0);
  const Picture open(opened);
  const Picture veil(veiled);
  ASSERT_TRUE(open.Loaded() && veil.Loaded());
  int openSky = 0;
  int veiledSky = 0;
  for (int x = 0; x < open.Width(); x += 10) {
    const Rgb a = open.At(x, 10);
    const Rgb b = veil.At(x, 10);
    openSky += a.r + a.g + a.b;
    veiledSky += b.r + b.g + b.b;
  }
  const int samples = (open.Width() + 9) / 10;
  EXPECT_GT(openSky / samples, 450) << "the day sky, bright";
  EXPECT_LT(veiledSky / samples, 300) << "the transition's slate";
}

// A save the game cannot write to is said on screen, not only in the log: a dark line at the top left, over the sky.
TEST_F(ScreenshotTest, ASaveThatCannotBeWrittenIsSaidOnScreen) {
  std::ofstream(folder / "blocked") << "a file where the save's folder should be";
  const auto saved = folder / "saved.png";
  const auto unsaved = folder / "unsaved.png";
  const Result kept = Run("--screenshot " + saved.string());
  SKIP_WITHOUT_GRAPHICS(kept);
  ASSERT_EQ(kept.exitCode, 0) << kept.output;
  const Result lost =
      Run("--settings " + (folder / "blocked" / "settings.db").string() + " --screenshot " + unsaved.string());
  ASSERT_EQ(lost.exitCode, 0) << lost.output;
  EXPECT_THAT(lost.output, HasSubstr("kept in memory for this session only"));
  const Picture withSave(saved);
  const Picture withoutSave(unsaved);
  ASSERT_TRUE(withSave.Loaded() && withoutSave.Loaded());
  const auto brightness = [](const Picture& picture) {
    int sum = 0;
    for (int x = 20; x < 200; x += 4) {
      const Rgb pixel = picture.At(x, 18);
      sum += pixel.r + pixel.g + pixel.b;
    }
    return sum / 45;
  };
  EXPECT_GT(brightness(withSave), 450) << "the day sky";
  EXPECT_LT(brightness(withoutSave), 300) << "the line that says so";
}

// What a frame asks of the GPU, counted in the renderer: a box is 12 triangles, its top face drawn with its first
// material and the other five with its second, both plain white.
TEST_F(ScreenshotTest, StatsCountTheDrawsTrianglesBindsAndProgramsOfThePicturesFrame) {
  const Result result =
      Run("--data " + fixture + " --size 64x64 --stats --screenshot " + (folder / "box.png").string());
  SKIP_WITHOUT_GRAPHICS(result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  EXPECT_THAT(result.output, HasSubstr("draws calls=2 triangles=12 texture_binds=1 program_switches=2"));
}

/// The figures of a `--stats` line: draw calls and triangles.
struct Drawn {
  int calls = -1, triangles = -1;
};

Drawn DrawnIn(const std::string& output) {
  Drawn drawn;
  const auto at = output.find("draws calls=");
  if (at != std::string::npos)
    std::sscanf(output.c_str() + at, "draws calls=%d triangles=%d", &drawn.calls, &drawn.triangles);
  return drawn;
}

// Copies of a mesh go to the GPU together whatever their colours and patterns: four platforms are as many draws as
// one, and as many triangles as four.
TEST_F(ScreenshotTest, PlatformsThatShareAMeshAreOneDrawForEachOfItsSlots) {
  const Result four = Run("--data " + fixture + " --scene Patterns --size 64x64 --stats --screenshot " +
                          (folder / "four.png").string());
  SKIP_WITHOUT_GRAPHICS(four);
  ASSERT_EQ(four.exitCode, 0) << four.output;
  const Drawn drawn = DrawnIn(four.output);
  EXPECT_EQ(drawn.calls, 2) << "the top, then the sides";
  EXPECT_EQ(drawn.triangles % 4, 0);
  EXPECT_GT(drawn.triangles, 4 * 12) << "rounded boxes";
}

// The interface's sprites share one texture: a sprite, the right half of another and a plain rectangle are one
// draw, each showing what it showed from a texture of its own.
TEST_F(ScreenshotTest, InterfaceSpritesTheirPartsAndPlainRectanglesAreOneDraw) {
  const auto file = folder / "atlas.png";
  const Result result = Run("--data " + fixture + " --scene Atlas --size 64x64 --stats --screenshot " + file.string());
  SKIP_WITHOUT_GRAPHICS(result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(DrawnIn(result.output).calls, 1) << result.output;
  const Picture picture(file);
  ASSERT_TRUE(picture.Loaded());
  struct Case {
    const char* what;
    int x, y;
    Rgb expected;
  };
  for (const Case& each : {Case{"the red sprite", 16, 32, {255, 0, 0}},
                           {"its corner", 0, 0, {255, 0, 0}},
                           {"the magenta half of the yellow and magenta sprite", 52, 16, {255, 0, 255}},
                           {"the plain green rectangle", 48, 48, {0, 255, 0}}}) {
    EXPECT_EQ(picture.At(each.x, each.y), each.expected) << each.what;
  }
}

// A sprite drawn smaller than it is samples the atlas's smaller levels, two at a time between the powers of two:
// each must hold the sprite's own texels and, round them, copies of its edges, so that it shows as from a texture
// of its own (a 64-texel sprite, blue on the left and orange on the right, at 16, 12 and 6 pixels, on white).
TEST_F(ScreenshotTest, InterfaceSpritesDrawnSmallShowTheirOwnColoursToTheirEdges) {
  const auto file = folder / "levels.png";
  const Result result = Run("--data " + fixture + " --scene AtlasLevels --size 64x64 --screenshot " + file.string());
  SKIP_WITHOUT_GRAPHICS(result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const Picture picture(file);
  ASSERT_TRUE(picture.Loaded());
  constexpr Rgb kBlue{0, 0, 255}, kOrange{255, 128, 0}, kWhite{255, 255, 255};
  struct Case {
    const char* what;
    int left, top, side;
  };
  for (const Case& each : {Case{"a quarter", 8, 8, 16}, {"a fifth", 42, 10, 12}, {"a tenth", 13, 45, 6}}) {
    SCOPED_TRACE(each.what);
    const int right = each.left + each.side - 1, bottom = each.top + each.side - 1;
    EXPECT_EQ(picture.At(each.left, each.top), kBlue) << "top left";
    EXPECT_EQ(picture.At(each.left, bottom), kBlue) << "bottom left";
    EXPECT_EQ(picture.At(right, each.top), kOrange) << "top right";
    EXPECT_EQ(picture.At(right, bottom), kOrange) << "bottom right";
    EXPECT_EQ(picture.At(each.left - 1, each.top), kWhite) << "beside it";
  }
}

// A phone's budget: a frame of a run of the game, interface included, in a handful of draws.
TEST_F(ScreenshotTest, TheGameDrawsAFrameOfItsRunInAtMostTwentyCalls) {
  const Result result = Run("--autoplay --frames 600 --stats --screenshot " + (folder / "budget.png").string());
  SKIP_WITHOUT_GRAPHICS(result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const Drawn drawn = DrawnIn(result.output);
  EXPECT_GT(drawn.calls, 0) << result.output;
  EXPECT_LE(drawn.calls, 20) << result.output;
}

// Linked programs are kept next to the settings, and a kept one that the driver refuses or that is cut short
// is built again from the sources: the same picture, nothing said to the player.
TEST_F(ScreenshotTest, ADamagedProgramCacheIsBuiltAgainAndDrawsTheSamePicture) {
  const auto first = folder / "first.png";
  const Result fresh = Run("--data " + fixture + " --size 64x64 --screenshot " + first.string());
  SKIP_WITHOUT_GRAPHICS(fresh);
  ASSERT_EQ(fresh.exitCode, 0) << fresh.output;
  const auto kept = e2e::PreferenceFolderIn(folder) / "program-lit.bin";
  if (!std::filesystem::exists(kept)) GTEST_SKIP() << "this driver keeps no program binaries";
  const auto size = std::filesystem::file_size(kept);
  struct Case {
    const char* what;
    void (*damage)(const std::filesystem::path&, std::uintmax_t);
  };
  const Case cases[] = {
      {"kept as it is", [](const std::filesystem::path&, std::uintmax_t) {}},
      {"cut short",
       [](const std::filesystem::path& file, std::uintmax_t bytes) { std::filesystem::resize_file(file, bytes / 2); }},
      {"its program's bytes overwritten",
       [](const std::filesystem::path& file, std::uintmax_t bytes) {
         std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
         stream.seekp(32);
         const std::string junk(static_cast<std::size_t>(bytes) - 32, '\x5A');
         stream.write(junk.data(), static_cast<std::streamsize>(junk.size()));
       }},
  };
  const Picture expected(first);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    each.damage(kept, size);
    const auto again = folder / "again.png";
    const Result result = Run("--data " + fixture + " --size 64x64 --screenshot " + again.string());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output, "");
    const Picture picture(again);
    ASSERT_TRUE(picture.Loaded());
    for (const auto& [x, y] : {std::pair{0, 0}, {32, 32}, {20, 40}}) EXPECT_EQ(picture.At(x, y), expected.At(x, y));
    EXPECT_EQ(std::filesystem::file_size(kept), size) << "stored whole again";
  }
}

// A picture of many frames ends at SIGTERM as a headless run does, rather than drawing on to its last frame.
TEST_F(ScreenshotTest, SigtermEndsAPictureThatIsStillBeingDrawn) {
  // "exec env": the game is the process forked here, so that the signal reaches it and not a shell.
  const std::string command = "exec env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + e2e::LeakCheck() +
                              e2e::GameCommand(folder) + " --settings " + (folder / "settings.db").string() +
                              " --data " + fixture + " --size 64x64 --frames 100000000 --screenshot " +
                              (folder / "long.png").string() + " 2>/dev/null";
  const pid_t game = fork();
  if (game == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(game, 0);
  // Asked again and again, so that a signal that comes before the game is up still counts; a game that never ends
  // is stopped after a minute, far past the moment it should have gone.
  int status = 0;
  pid_t ended = 0;
  for (int tries = 0; tries < 600 && ended == 0; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(game, SIGTERM);
    ended = waitpid(game, &status, WNOHANG);
  }
  if (ended == 0) {
    kill(game, SIGKILL);
    waitpid(game, &status, 0);
    FAIL() << "the picture went on drawing after SIGTERM";
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNoGraphics) GTEST_SKIP() << "no OpenGL context here";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
  EXPECT_FALSE(std::filesystem::exists(folder / "long.png"));
}

TEST_F(ScreenshotTest, UnwritableFileIsReportedWithANonZeroExit) {
  const auto file = folder / "no such folder" / "x.png";
  const Result result = Run("--data " + fixture + " --size 64x64 --screenshot '" + file.string() + "'");
  SKIP_WITHOUT_GRAPHICS(result);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.output, HasSubstr("cannot write"));
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ScreenshotTest, WindowRunsTheAskedFramesAndCloses) {
  const Result result = Run("--data " + fixture + " --size 1000x700 --frames 20");  // landscape: wider than tall
  SKIP_WITHOUT_GRAPHICS(result);
  EXPECT_EQ(result.exitCode, 0) << result.output;
}

}  // namespace

namespace {

// The overdraw view counts the fragments each pixel gets: a background behind the scene fills only what the box
// leaves, an invisible tap catcher draws nothing, a strip over the left quarter adds one, and a sprite in the top
// right corner adds one only over its opaque middle and the few texels its filtering reaches (a 32-texel sprite at
// 32 pixels, opaque from texel 12 to 19: 18 x 18 pixels of it are drawn, not 32 x 32).
TEST_F(ScreenshotTest, TheOverdrawViewCountsTheFragmentsOfEachPixel) {
  const auto file = folder / "overdraw.png";
  const Result result =
      Run("--data " + fixture + " --scene Overdraw --size 64x64 --stats --overdraw --screenshot " + file.string());
  SKIP_WITHOUT_GRAPHICS(result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  EXPECT_THAT(result.output, HasSubstr("overdraw fragments_per_pixel=1.33\n"));
  const Picture picture(file);
  ASSERT_TRUE(picture.Loaded());
  const int grey = 32;  // each fragment's
  struct Case {
    const char* what;
    int x, y, fragments;
  };
  for (const Case& each : {Case{"the background", 60, 40, 1},
                           {"the box", 40, 32, 1},
                           {"the strip", 4, 32, 2},
                           {"the sprite's clear margin", 34, 2, 1},
                           {"the sprite's middle", 48, 16, 2}}) {
    EXPECT_EQ(picture.At(each.x, each.y), (Rgb{grey * each.fragments, grey * each.fragments, grey * each.fragments}))
        << each.what;
  }
}

// A quad is cut to what its image shows, widened by as far as the texture's filtering carries a texel, so the cut
// draws exactly what the whole quad did. The fixture draws a 128-texel sprite, a black bar on clear texels, at five
// sizes from 1:1 down to a tenth (the smaller ones sample the smaller levels), once as it is and once from a copy
// whose two corner texels have the faintest alpha, which keeps that copy's quads whole; both from the interface
// atlas and from textures of their own. The bands must match to a step, and the cut ones must draw far less.
TEST_F(ScreenshotTest, AQuadCutToWhatItsImageShowsDrawsThePixelsOfTheWholeQuad) {
  constexpr int kBand = 132;  // each band's height; the bands are: atlas cut, atlas whole, own cut, own whole
  const auto look = folder / "trim.png", overdraw = folder / "trim-overdraw.png";
  const std::string scene = "--data " + fixture + " --scene Trim --size 320x532 --screenshot ";
  const Result drawn = Run(scene + look.string());
  SKIP_WITHOUT_GRAPHICS(drawn);
  ASSERT_EQ(drawn.exitCode, 0) << drawn.output;
  const Result counted = Run(scene + overdraw.string() + " --overdraw");
  ASSERT_EQ(counted.exitCode, 0) << counted.output;
  const Picture picture(look), fragments(overdraw);
  ASSERT_TRUE(picture.Loaded() && fragments.Loaded());
  for (const auto& [what, cutTop] : {std::pair{"from the atlas", 0}, {"from a texture of its own", 2 * kBand}}) {
    SCOPED_TRACE(what);
    EXPECT_EQ(picture.At(56, cutTop + 68), (Rgb{0, 0, 0})) << "the bar at 1:1";
    int differing = 0, cutFill = 0, wholeFill = 0;
    for (int y = 0; y < kBand; ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        const Rgb cut = picture.At(x, cutTop + y), whole = picture.At(x, cutTop + kBand + y);
        const bool same =
            std::abs(cut.r - whole.r) <= 1 && std::abs(cut.g - whole.g) <= 1 && std::abs(cut.b - whole.b) <= 1;
        if (!same && differing++ == 0) ADD_FAILURE() << "first difference at " << x << ", " << y;
        cutFill += fragments.At(x, cutTop + y).r > 0;
        wholeFill += fragments.At(x, cutTop + kBand + y).r > 0;
      }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(wholeFill, 20'000);  // the five squares: 24,700 pixels
    EXPECT_LT(cutFill, wholeFill / 3);
  }
}

}  // namespace
