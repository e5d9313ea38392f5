#pragma once

namespace app {

/// Runs the game with the command line it was started with; returns the process exit code.
int Run(int argc, char** argv);

}  // namespace app
