#pragma once

namespace app {

/// Exit code of a game started on a save that another running game plays on.
constexpr int kExitSaveInUse = 4;

/// Runs the game with the command line it was started with; returns the process exit code.
int Run(int argc, char** argv);

}  // namespace app
