// The built game in a real window on a virtual X display, played with the pointer and the keys as a player plays it,
// and looked at through the display's own framebuffer. Needs Xvfb and xdotool; skipped where they are missing or
// cannot start. The pictures stay in the folder named by HOPWAY_SCREENSHOT_DIR when it is set.
//
// Nothing here races the clock. The game is waited for by what it shows, where the window is at that moment. Where a
// step must land in one frame with the next (a quick key press and the focus going away), the game is stopped
// (SIGSTOP, and waited for until it is) while xdotool queues the events, so that it takes them in together when it
// goes on; a run is only ever left waiting in a state that cannot end by itself (the main menu, the settings, a
// pause); and where the game moves on by itself after a step (a resumed run may be lost at once), either outcome
// passes.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"
#include "GameScene.h"
#include "core/GameSettings.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "platform/settings/TempDirectory.h"

namespace {

using namespace std::chrono_literals;

/// Longest wait for the game to show something. Only a broken game waits this long: a working one is looked for
/// again and again and found as soon as it shows.
constexpr auto kPatience = 90s;

bool HasCommand(const std::string& name) { return e2e::RunCommand("command -v " + name + " >/dev/null").exitCode == 0; }

struct Rgb {
  int r = 0, g = 0, b = 0;
  int Brightness() const { return r + g + b; }
};

/// A picture of the virtual screen, from the framebuffer the X server keeps in a file (XWD format, 32-bit pixels).
class ScreenPicture {
 public:
  /// Nothing when the file cannot be read as the server writes it.
  static std::optional<ScreenPicture> Read(const std::filesystem::path& file) {
    const std::string bytes = platform::testing::ReadFile(file);
    const auto field = [&](int index) {  // the header's fields are big-endian 32-bit numbers
      const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * index;
      return static_cast<std::uint32_t>(p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]);
    };
    if (bytes.size() < 100 || field(11) != 32 || field(7) != 0) return std::nullopt;  // 32 bits, least byte first
    ScreenPicture picture;
    picture.width_ = static_cast<int>(field(4));
    picture.height_ = static_cast<int>(field(5));
    picture.stride_ = field(12);
    const std::size_t pixels = field(0) + field(19) * 12;  // after the header and the colour map
    if (bytes.size() < pixels + picture.stride_ * picture.height_) return std::nullopt;
    picture.pixels_ = bytes.substr(pixels);
    return picture;
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const {
    const auto* p = reinterpret_cast<const unsigned char*>(pixels_.data()) + y * stride_ + x * 4;
    return {p[2], p[1], p[0]};
  }
  /// Writes the part of the picture at (x, y) of the given size as a PNG.
  void Save(const std::filesystem::path& file, int x, int y, int width, int height) const {
    std::vector<std::uint8_t> rgb;
    for (int row = y; row < y + height; ++row) {
      for (int column = x; column < x + width; ++column) {
        const Rgb pixel = At(column, row);
        rgb.insert(rgb.end(), {static_cast<std::uint8_t>(pixel.r), static_cast<std::uint8_t>(pixel.g),
                               static_cast<std::uint8_t>(pixel.b)});
      }
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << file;
    SDL_FreeSurface(surface);
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::size_t stride_ = 0;
  std::string pixels_;
};

/// An Xvfb server on a display number it chooses itself, so that runs side by side do not meet, with its framebuffer
/// in a folder; stopped with the object.
class VirtualDisplay {
 public:
  /// Nothing when the server does not start; `why` then says why.
  static std::unique_ptr<VirtualDisplay> Start(const std::string& size, const std::filesystem::path& folder,
                                               std::string& why) {
    int ready[2];
    if (::pipe(ready) != 0) {
      why = "no pipe";
      return nullptr;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(ready[0]);
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, STDOUT_FILENO);
      ::dup2(quiet, STDERR_FILENO);
      const std::string fd = std::to_string(ready[1]);
      const std::string screen = size + "x24";
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-fbdir", folder.c_str(),
               "-nolisten", "tcp", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(ready[1]);
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    char c = 0;
    // The server writes its display number and a line break once it takes connections.
    while (pid > 0 && ::poll(&wait, 1, 30000) > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(ready[0]);
    if (pid <= 0 || number.empty()) {
      why = "Xvfb did not start";
      if (pid > 0) Stop(pid);
      return nullptr;
    }
    return std::unique_ptr<VirtualDisplay>(new VirtualDisplay(pid, ":" + number, folder / "Xvfb_screen0"));
  }

  ~VirtualDisplay() { Stop(pid_); }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& Name() const { return name_; }
  std::optional<ScreenPicture> Picture() const { return ScreenPicture::Read(framebuffer_); }

 private:
  VirtualDisplay(pid_t pid, std::string name, std::filesystem::path framebuffer)
      : pid_(pid), name_(std::move(name)), framebuffer_(std::move(framebuffer)) {}
  static void Stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
  }

  pid_t pid_;
  std::string name_;
  std::filesystem::path framebuffer_;
};

/// The game's process in the window, its output going to files.
class GameProcess {
 public:
  GameProcess(const std::string& command, std::filesystem::path output) : output_(std::move(output)) {
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execl("/bin/sh", "sh", "-c", ("exec " + command + " >" + output_.string()).c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~GameProcess() {
    if (running_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  /// Stops the game where it is, and returns once it has stopped: events sent to it now wait, and it takes them in
  /// together when it goes on.
  void Freeze() const {
    ::kill(pid_, SIGSTOP);
    int status = 0;
    ::waitpid(pid_, &status, WUNTRACED);
  }
  void Thaw() const { ::kill(pid_, SIGCONT); }
  /// Asks the game to quit (SDL turns the signal into a close of the window), lets it go on if frozen, and waits
  /// for its end; its exit code and standard output.
  e2e::Result Finish() {
    ::kill(pid_, SIGTERM);
    Thaw();
    int status = 0;
    ::waitpid(pid_, &status, 0);
    running_ = false;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, platform::testing::ReadFile(output_)};
  }

 private:
  pid_t pid_ = -1;
  bool running_ = true;
  std::filesystem::path output_;
};

/// A point of the window as a fraction of its width and height, from its top left.
struct Spot {
  float x = 0;
  float y = 0;
};

/// Where things of the menus are, as fractions of the screen, worked out on the same scene in this process. The
/// interface scales with the width of an upright screen, so the fractions hold for any 9:16 window.
struct Layout {
  /// The Play button's orange ring, left of its white triangle.
  Spot play;
  /// The caption of the main menu's settings button: below every row of the settings menu.
  Spot settings;
  Spot soundCaption;
  /// The sound switch's icon above its glyph.
  Spot soundIcon;
  Spot backCaption;
  /// On the settings menu, beside every row.
  Spot besideTheRows{0.04f, 0.5f};
  /// The sky at the top of the screen, under the title.
  Spot sky{0.5f, 0.02f};

  static Layout OfTheGame() {
    e2e::GameScene scene;
    scene.Start();
    // A node's middle, or a point `dx`, `dy` of its size away from it.
    const auto spot = [&](const std::string& path, float dx = 0, float dy = 0) {
      const platform::PixelRect rect = scene.RectOf(path);
      return Spot{(rect.x + rect.width * (0.5f + dx)) / e2e::GameScene::kScreen.width,
                  (rect.y + rect.height * (0.5f + dy)) / e2e::GameScene::kScreen.height};
    };
    Layout layout;
    layout.play = spot("MenuMain/PanelPlay/ButtonPlay", -0.38f);
    layout.settings = spot("MenuMain/PanelSettings/TextSettings");
    scene.Tap("MenuMain/PanelSettings/ButtonSettings");
    layout.soundCaption = spot("MenuSettings/PanelSound/TextSound");
    layout.soundIcon = spot("MenuSettings/PanelSound/ButtonSound", 0, -0.36f);
    layout.backCaption = spot("MenuSettings/PanelBack/TextBack");
    return layout;
  }
};

// The colours the probes look for: the Play button's orange, and the fill of the sound switch's icon, blue when on
// and grey when off (the sky, a lighter blue, is neither).
bool IsOrange(Rgb pixel) { return pixel.r > 220 && pixel.g > 130 && pixel.g < 200 && pixel.b < 80; }
bool IsSoundOn(Rgb pixel) { return pixel.r < 80 && pixel.g > 130 && pixel.b > 200; }
bool IsSoundOff(Rgb pixel) {
  return pixel.r > 120 && std::abs(pixel.r - pixel.g) < 25 && std::abs(pixel.g - pixel.b) < 25;
}

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "xprop"}) {
      if (!HasCommand(tool)) GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";
    }
    const char* keep = std::getenv("HOPWAY_SCREENSHOT_DIR");
    pictures = keep ? std::filesystem::path(keep) : folder.Path();
  }

  /// Starts the display, with openbox as its window manager if asked, and the game on it (with a settings file of
  /// the test's own and `options`) and waits for its window; false, and the test skipped, where there is no display
  /// or window manager to be had.
  [[nodiscard]] bool Launch(const std::string& screen, const std::string& options = "",
                            bool withWindowManager = false) {
    std::string why;
    std::filesystem::create_directories(folder / "framebuffer");
    display = VirtualDisplay::Start(screen, folder / "framebuffer", why);
    if (!display) {
      Skip(why);
      return false;
    }
    if (withWindowManager && !StartWindowManager()) return false;
    // In a sanitizer build the leak check names the system libraries' own leaks (e2e::LeakCheck). The frame count
    // only makes the game print its summary line when it is asked to quit.
    game = std::make_unique<GameProcess>("env DISPLAY=" + display->Name() + " SDL_AUDIODRIVER=dummy " +
                                             e2e::LeakCheck() + e2e::GameCommand(folder) +
                                             " --frames 100000000 --settings " + (folder / "settings.db").string() +
                                             " " + options + " 2>" + (folder / "stderr").string(),
                                         folder / "stdout");
    window = Xdotool("search --sync --onlyvisible --name '^Hopway$'", 120);
    if (window.empty() || window.find('\n') != std::string::npos) {
      Skip("the game window did not show on the virtual display");
      return false;
    }
    ReadGeometry();
    return true;
  }
  static void Skip(const std::string& why) { GTEST_SKIP() << why; }
  /// Starts openbox on the display and waits until it names itself there as the window manager.
  [[nodiscard]] bool StartWindowManager() {
    if (!HasCommand("openbox")) {
      Skip("openbox is not installed (scripts/install-deps installs it)");
      return false;
    }
    windowManager = std::make_unique<GameProcess>("env DISPLAY=" + display->Name() + " openbox", folder / "openbox");
    const bool named = WaitUntil([&] {
      return e2e::RunCommand("DISPLAY=" + display->Name() + " xprop -root _NET_SUPPORTING_WM_CHECK")
                 .output.find("window id") != std::string::npos;
    });
    if (!named) Skip("openbox did not start");
    return named;
  }

  /// Runs xdotool on the virtual display; its output without the line break.
  std::string Xdotool(const std::string& arguments, int timeoutSeconds = 30) const {
    const e2e::Result result =
        e2e::RunCommand("DISPLAY=" + display->Name() + " timeout " + std::to_string(timeoutSeconds) + " xdotool " +
                        arguments + " 2>/dev/null");
    std::string output = result.output;
    while (!output.empty() && output.back() == '\n') output.pop_back();
    return output;
  }
  void ReadGeometry() {
    const std::string shell = Xdotool("getwindowgeometry --shell " + window);
    std::smatch match;
    for (const auto& [name, value] : {std::pair{"X", &x}, {"Y", &y}, {"WIDTH", &width}, {"HEIGHT", &height}}) {
      if (std::regex_search(shell, match, std::regex(std::string("\\b") + name + "=(-?\\d+)"))) {
        *value = std::stoi(match[1]);
      }
    }
  }
  void ClickAt(Spot spot) const {
    Xdotool("mousemove --window " + window + " " + std::to_string(std::lround(spot.x * width)) + " " +
            std::to_string(std::lround(spot.y * height)) + " click 1");
  }
  void FocusTheGame() const { Xdotool("windowfocus --sync " + window); }
  /// The focus goes to the screen's root window, as when the player clicks another program's window.
  void FocusElsewhere() const { Xdotool("windowfocus --sync " + Xdotool("search --maxdepth 0 --name ''")); }

  /// The colour of the window at a spot, as the screen shows it now.
  Rgb ColourAt(Spot spot) const {
    const auto picture = display->Picture();
    if (!picture) return {};
    return picture->At(x + static_cast<int>(spot.x * static_cast<float>(width)),
                       y + static_cast<int>(spot.y * static_cast<float>(height)));
  }
  /// Looks at the screen again and again until `shows` holds; whether it came to hold.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& shows) const {
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    while (!shows()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      std::this_thread::sleep_for(50ms);
    }
    return true;
  }
  /// The opening transition has faded: the sky shows bright at the top, so that the hero stands on its platform.
  /// Looked for where the window is each time, as a window that leaves fullscreen may still be on its way there.
  [[nodiscard]] bool WaitForTheMenu() {
    return WaitUntil([&] {
      ReadGeometry();
      return ColourAt(layout.sky).Brightness() >= 520;
    });
  }
  /// Keeps a picture of the window, or of the whole screen, to be looked at.
  void Keep(const std::string& name, bool wholeScreen = false) const {
    const auto picture = display->Picture();
    ASSERT_TRUE(picture);
    if (wholeScreen) {
      picture->Save(pictures / (name + ".png"), 0, 0, picture->Width(), picture->Height());
    } else {
      picture->Save(pictures / (name + ".png"), x, y, width, height);
    }
  }
  /// The state the summary line names.
  static std::string StateOf(const e2e::Result& result) {
    std::smatch match;
    static const std::regex summary("summary frames=\\d+ time=[0-9.]+ state=([A-Z_]+) level=\\d+ .*\n");
    return std::regex_match(result.output, match, summary) ? std::string(match[1]) : "no summary: " + result.output;
  }

  e2e::ScratchFolder folder{"hopway-window"};
  std::filesystem::path pictures;
  const Layout layout = Layout::OfTheGame();
  std::unique_ptr<VirtualDisplay> display;
  std::unique_ptr<GameProcess> windowManager;
  std::unique_ptr<GameProcess> game;
  std::string window;
  int x = 0, y = 0, width = 0, height = 0;
};

// A 1366 x 768 screen: the first window takes the largest upright 9:16 size that leaves its title bar and bottom
// edge on the screen, and tells the window manager it may not be made smaller than 360 x 640.
TEST_F(WindowTest, TheFirstWindowFitsASmallScreenAndKeepsAReadableMinimum) {
  if (!Launch("1366x768")) return;
  ASSERT_TRUE(WaitForTheMenu());
  Keep("window-on-1366x768", true);
  EXPECT_EQ(width * 16, height * 9) << width << " x " << height;
  EXPECT_LE(height + 64, 768);
  EXPECT_GE(y, 0);
  EXPECT_LE(y + height, 768);
  EXPECT_THAT(e2e::RunCommand("DISPLAY=" + display->Name() + " xprop -id " + window + " WM_NORMAL_HINTS").output,
              testing::HasSubstr("minimum size: 360 by 640"));
  EXPECT_EQ(StateOf(game->Finish()), "IDLE");
}

// What a player met with the settings open: a click on a row's caption ("Sound") must
// switch the sound, not start a run; a click beside the rows does nothing.
TEST_F(WindowTest, ClicksOnTheSettingsMenuAreTheMenusAndACaptionPressesItsRow) {
  if (!Launch("1280x1024")) return;
  ASSERT_TRUE(WaitForTheMenu());
  // The transition takes clicks until it is gone, a moment after it has faded: click until the settings show. A
  // click too many lands below the rows of the settings menu, which takes it and does nothing.
  ASSERT_TRUE(WaitUntil([&] {
    if (IsOrange(ColourAt(layout.play))) ClickAt(layout.settings);
    std::this_thread::sleep_for(300ms);
    return IsSoundOn(ColourAt(layout.soundIcon));
  }));
  Keep("window-settings");
  ClickAt(layout.soundCaption);
  ASSERT_TRUE(WaitUntil([&] { return IsSoundOff(ColourAt(layout.soundIcon)); })) << "no switch to sound off";
  Keep("window-settings-sound-off");
  ClickAt(layout.besideTheRows);
  ClickAt(layout.backCaption);
  ASSERT_TRUE(WaitUntil([&] { return IsOrange(ColourAt(layout.play)); })) << "no way back to the main menu";
  EXPECT_EQ(StateOf(game->Finish()), "IDLE") << "a click started a run";
  platform::SqliteSettingsStore store(folder / "settings.db");
  EXPECT_FALSE(GameSettings(store).IsSound());
  EXPECT_FALSE(GameSettings(store).HasJumped());
}

// The faults of a quick key press and of the flaky pause, deterministically: the right arrow pressed and let go
// within one frame hops the hero from the main menu (the hop starts the run), the focus going away in the same frame
// pauses that run, the paused game waits to be looked at, and Escape resumes it.
TEST_F(WindowTest, AQuickKeyPressHopsTheRunPausesWhenTheFocusGoesAndEscapeResumesIt) {
  if (!Launch("1280x1024")) return;
  FocusTheGame();
  ASSERT_TRUE(WaitForTheMenu());
  const int sky = ColourAt(layout.sky).Brightness();
  const auto dimmed = [&] { return ColourAt(layout.sky).Brightness() < sky - 150; };  // as the pause menu dims
  game->Freeze();
  Xdotool("key Right");
  FocusElsewhere();
  game->Thaw();
  ASSERT_TRUE(WaitUntil(dimmed)) << "the run did not pause";
  Keep("window-paused-when-the-focus-went");
  const int paused = ColourAt(layout.sky).Brightness();

  // The paused game waits for the player: nothing hurries the key. Once resumed, the run may be lost before the
  // screen is looked at again; the game-over menu dims the sky less than the pause menu does (by 60-odd, of 260).
  FocusTheGame();
  Xdotool("key Escape");
  ASSERT_TRUE(WaitUntil([&] { return ColourAt(layout.sky).Brightness() > paused + 30; }))
      << "Escape did not resume the run";
  const e2e::Result result = game->Finish();
  EXPECT_EQ(result.exitCode, 0);
  // Running again, the run may have been lost by the time the game quits, but it is no longer paused.
  EXPECT_THAT(StateOf(result), testing::AnyOf("RESUME", "GAME_OVER"));
}

/// Fullscreen on a screen with no window manager (where the request alone left a window that drew a corner of the
/// game) and on one with: the game fills the screen and is laid out for it, F11 gives back an upright window that
/// fits the screen, and F11 again fills the screen again.
class FullscreenTest : public WindowTest, public testing::WithParamInterface<bool> {
 protected:
  bool CoversTheScreen() const { return x == 0 && y == 0 && width == screen.width && height == screen.height; }
  /// The Play button's orange shows where the layout of the whole screen puts it.
  bool ShowsTheMenuOnTheWholeScreen() const {
    const auto picture = display->Picture();
    if (!picture) return false;
    const Rgb pixel = picture->At(static_cast<int>(playOnTheScreen.x * static_cast<float>(screen.width)),
                                  static_cast<int>(playOnTheScreen.y * static_cast<float>(screen.height)));
    return IsOrange(pixel);
  }
  /// Waits until the window's geometry holds `fits`.
  [[nodiscard]] bool WaitForGeometry(const std::function<bool()>& fits) {
    return WaitUntil([&] {
      ReadGeometry();
      return fits();
    });
  }

  platform::PixelSize screen = GetParam() ? platform::PixelSize{1280, 1024} : platform::PixelSize{1366, 768};
  /// The Play button's orange ring on the whole screen, as a fraction of it.
  Spot playOnTheScreen = [this] {
    e2e::GameScene scene;
    scene.GetEngine().SetScreenSize(screen.width, screen.height);
    scene.Start();
    const platform::PixelRect rect = scene.RectOf("MenuMain/PanelPlay/ButtonPlay");
    return Spot{(rect.x + rect.width * 0.12f) / static_cast<float>(screen.width),
                (rect.y + rect.height * 0.5f) / static_cast<float>(screen.height)};
  }();
};

TEST_P(FullscreenTest, FullscreenFillsTheScreenAndF11GivesTheWindowBack) {
  const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
  if (!Launch(size, "--fullscreen", GetParam())) return;
  ASSERT_TRUE(WaitForGeometry([&] { return CoversTheScreen(); })) << width << " x " << height;
  ASSERT_TRUE(WaitUntil([&] { return ShowsTheMenuOnTheWholeScreen(); })) << "the game is not laid out for the screen";
  Keep(std::string("fullscreen-") + (GetParam() ? "with" : "without") + "-a-window-manager", true);

  FocusTheGame();
  Xdotool("key --window " + window + " F11");
  ASSERT_TRUE(WaitForGeometry([&] { return !CoversTheScreen(); }));
  ASSERT_TRUE(WaitForTheMenu());  // and the window where it settled
  EXPECT_EQ(width * 16, height * 9) << width << " x " << height;
  EXPECT_LT(height, screen.height);

  Xdotool("key --window " + window + " F11");
  ASSERT_TRUE(WaitForGeometry([&] { return CoversTheScreen(); })) << width << " x " << height;
  EXPECT_TRUE(WaitUntil([&] { return ShowsTheMenuOnTheWholeScreen(); }));
  EXPECT_EQ(StateOf(game->Finish()), "IDLE");
}

INSTANTIATE_TEST_SUITE_P(WindowManager, FullscreenTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "WithOpenbox" : "WithoutAWindowManager";
});

}  // namespace
