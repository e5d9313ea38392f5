#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lane {

/// What a run of the lane does.
struct Options {
  int platforms = 200;
  long frames = 36000;
  float cameraSpeed = 6;  // units per second along +z
};

/// Reads `n=200 frames=36000 camera_speed=6`, each also as `--name=value` or `--name value`. Returns nothing and sets
/// `error` for an unknown name, a missing or malformed value, fewer than 3 platforms or fewer than 1 frame.
std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error);

}  // namespace lane
