#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace e2e {

/// How a command ended and what it wrote on standard output.
struct Result {
  int exitCode = -1;
  std::string output;
};

/// Runs a shell command to its end. A command killed by a signal has the exit code −1.
inline Result RunCommand(const std::string& command) {
  Result result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
  const int status = ::pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

/// What the command line of a game run puts before the executable for the leak check of a sanitizer build: leaks
/// inside the system libraries that tests/e2e/system-leaks.supp names are not the game's; any other fails the run.
inline std::string LeakCheck() {
#ifdef HOPWAY_KEEP_LIBRARIES_LOADED
  return std::string("LD_PRELOAD=") + HOPWAY_KEEP_LIBRARIES_LOADED +
         " ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0 LSAN_OPTIONS=suppressions=" + HOPWAY_TEST_DATA +
         "/e2e/system-leaks.supp ";
#else
  return {};
#endif
}

/// A temporary folder of one test's own, for its settings files and pictures; removed with it.
class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view prefix)
      : path_(std::filesystem::temp_directory_path() / (std::string(prefix) + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

/// The built game, run with a home for its data (XDG_DATA_HOME) in `folder`, so that its preference folder, and the
/// log and saves it keeps there, are the test's own and never the player's.
inline std::string GameCommand(const ScratchFolder& folder) {
  return "XDG_DATA_HOME='" + (folder / "data-home").string() + "' " + HOPWAY_EXECUTABLE;
}

/// The game's preference folder under the home GameCommand gives it.
inline std::filesystem::path PreferenceFolderIn(const ScratchFolder& folder) {
  return folder / "data-home" / "Hopway" / "Hopway";
}

/// Runs the built game on a settings file in `folder`; the output is standard output, then standard error.
inline Result RunGame(const ScratchFolder& folder, const std::string& arguments) {
  const std::filesystem::path errors = folder / "stderr";
  Result result = RunCommand(GameCommand(folder) + " --settings " + (folder / "settings.db").string() + " " +
                             arguments + " 2>" + errors.string());
  std::ifstream written(errors);
  result.output.append(std::istreambuf_iterator<char>(written), {});
  return result;
}

}  // namespace e2e
