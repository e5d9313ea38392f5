#include "app/Application.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <string>
#include <vector>

#include "app/QueryOptions.h"
#include "platform/Log.h"

// In the browser the command line is the page's address: "index.html?seed=1&autoplay=1". The game runs on once main
// has returned; a run that cannot start tells the page why it ended.
int main() {
  std::vector<std::string> ignored;
  std::vector<std::string> arguments = app::QueryArguments(emscripten_run_script_string("location.search"), ignored);
  for (const std::string& name : ignored) {
    platform::Log::Warning("The page's address names \"" + name + "\", which the game does not take from it");
  }
  arguments.insert(arguments.begin(), "hopway");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const int exitCode = app::Run(static_cast<int>(arguments.size()), argv.data());
  // The block is JavaScript, which clang-format would break.
  // clang-format off
  if (exitCode != 0) EM_ASM({ if (Module.onGameEnded) Module.onGameEnded($0); }, exitCode);
  // clang-format on
  return exitCode;
}

#else

int main(int argc, char** argv) { return app::Run(argc, argv); }

#endif
