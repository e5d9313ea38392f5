// The built game in a real window on a virtual X display, played with the pointer as a player plays it: Play on the
// main menu, a tap that hops, then the window loses the focus. Needs Xvfb and xdotool; skipped where they are missing
// or cannot start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>

#include "GameProcess.h"
#include "GameScene.h"
#include "actors/Hero.h"
#include "app/LaneAhead.h"
#include "core/GameSettings.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "world/World.h"

namespace {

bool HasCommand(const std::string& name) {
  return e2e::RunCommand("command -v " + name + " >/dev/null").exitCode == 0;
}

/// An Xvfb server on a display number it chooses itself, so that runs side by side do not meet; stopped with the
/// object.
class VirtualDisplay {
 public:
  /// Nothing when the server does not start; `why` then says why.
  static std::unique_ptr<VirtualDisplay> Start(std::string& why) {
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
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(ready[1]);
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    char c = 0;
    // The server writes its display number and a line break once it takes connections.
    while (pid > 0 && ::poll(&wait, 1, 10000) > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(ready[0]);
    if (pid <= 0 || number.empty()) {
      why = "Xvfb did not start";
      if (pid > 0) Stop(pid);
      return nullptr;
    }
    return std::unique_ptr<VirtualDisplay>(new VirtualDisplay(pid, ":" + number));
  }

  ~VirtualDisplay() { Stop(pid_); }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& Name() const { return name_; }

 private:
  VirtualDisplay(pid_t pid, std::string name) : pid_(pid), name_(std::move(name)) {}
  static void Stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
  }

  pid_t pid_;
  std::string name_;
};

/// A point of the window in pixels from its top left, as the pointer moves.
struct WindowPoint {
  long x = 0;
  long y = 0;
};

/// Where the player clicks, worked out on the same scene in this process.
struct Clicks {
  WindowPoint play;
  WindowPoint hop;
};

/// The endless lane, so that a hop counts in the score. The same seed lays the same lane in the game.
void StoreEndlessMode(platform::SettingsStore& store) {
  GameSettings settings(store);
  settings.SaveLevel(20);
  settings.SaveLevel();
}

Clicks PlanClicks(std::uint32_t seed) {
  e2e::GameScene scene(seed);
  StoreEndlessMode(scene.Store());
  scene.Start();
  const auto screen = e2e::GameScene::kScreen;
  const platform::PixelRect play = scene.RectOf(e2e::GameScene::kButtonPlay);
  const Hero& hero = *scene.GetMain().GetHero();
  const platform::Vec3 at = hero.Position();
  const auto step = static_cast<float>(World::PLATFORM_WIDTH);
  app::LaneAhead lane;
  lane.Look(scene.GetEngine().CurrentScene().Root(), at.z - step, at.z + 2 * step, at.z);
  const int side = lane.At(at.x + step, at.z + step) ? 1 : -1;
  const int touched = hero.IsInvertedJump ? -side : side;
  return {{std::lround(play.x + play.width / 2), std::lround(play.y + play.height / 2)},
          {std::lround(screen.width * (touched > 0 ? 0.75f : 0.25f)), std::lround(screen.height * 0.35f)}};
}

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool"}) {
      if (!HasCommand(tool)) GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";
    }
    std::string why;
    display = VirtualDisplay::Start(why);
    if (!display) GTEST_SKIP() << why;
  }

  /// Runs xdotool on the virtual display; its output without the line break.
  std::string Xdotool(const std::string& arguments) const {
    const e2e::Result result =
        e2e::RunCommand("DISPLAY=" + display->Name() + " timeout 20 xdotool " + arguments + " 2>/dev/null");
    std::string output = result.output;
    while (!output.empty() && output.back() == '\n') output.pop_back();
    return output;
  }
  void ClickAt(const std::string& window, WindowPoint point) const {
    Xdotool("mousemove --window " + window + " " + std::to_string(point.x) + " " + std::to_string(point.y) +
            " click 1");
  }

  std::unique_ptr<VirtualDisplay> display;
  e2e::ScratchFolder folder{"hopway-window"};
};

TEST_F(WindowTest, PlayAndAHopStartARunThatPausesWhenTheWindowLosesTheFocus) {
  constexpr std::uint32_t kSeed = 1;
  const Clicks clicks = PlanClicks(kSeed);
  {
    platform::SqliteSettingsStore store(folder / "settings.db");
    StoreEndlessMode(store);
  }
  // In a sanitizer build the leak check is off for the game: the OpenGL driver leaks when its context goes.
  const std::string command = "DISPLAY=" + display->Name() + " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                              e2e::GameCommand(folder) + " --seed " + std::to_string(kSeed) + " --frames 1200 --settings " +
                              (folder / "settings.db").string() + " 2>" + (folder / "stderr").string();
  FILE* game = ::popen(command.c_str(), "r");
  ASSERT_NE(game, nullptr);

  const std::string window = Xdotool("search --sync --onlyvisible --name '^Hopway$'");
  if (window.empty() || window.find('\n') != std::string::npos) {
    ::pclose(game);
    GTEST_SKIP() << "the game window did not show on the virtual display";
  }
  // Generous waits: on a loaded machine the window and its first frames come late. 1,200 frames at 60 a second
  // last 20 s, more than the steps below take.
  ::sleep(3);  // the opening transition takes every touch while it plays
  ClickAt(window, clicks.play);
  ::usleep(500'000);
  ClickAt(window, clicks.hop);
  ::sleep(3);  // the hop lands
  // The focus goes to the screen's root window, as when the player clicks another program's window.
  Xdotool("windowfocus --sync " + Xdotool("search --maxdepth 0 --name ''"));
  ::sleep(1);

  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, game)) output += buffer;
  const int status = ::pclose(game);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  std::smatch match;
  static const std::regex summary("summary frames=1200 time=[0-9.]+ state=([A-Z_]+) level=\\d+ infinite=1 "
                                  "score=(\\d+) best=\\d+\n");
  ASSERT_TRUE(std::regex_match(output, match, summary)) << output;
  EXPECT_EQ(match[1], "PAUSED");      // only a run pauses when the focus goes
  EXPECT_GE(std::stoi(match[2]), 1);  // the hop landed on the next platform
}

}  // namespace
