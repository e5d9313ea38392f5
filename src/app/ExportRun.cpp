#include "app/ExportRun.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/OutsideFile.h"
#include "platform/scene/Scene.h"
#include "world/JsonUtils.h"
#include "world/LevelDataFile.h"
#include "world/StoredForm.h"

namespace app {
namespace {

/// Owns the export tasks in the command's scene.
struct ExportTasks : platform::Component {};

bool Wants(const std::string& lists, std::string_view list) { return lists == "all" || lists == list; }

/// Whether `file` holds exactly `text`; a file that cannot be read (or is no file) does not.
bool Holds(const std::filesystem::path& file, const std::string& text) {
  std::string error;
  const std::optional<std::string> held = platform::ReadOutsideFile(file, {.maxBytes = text.size()}, error);
  return held == text;
}

int Check(platform::Engine& engine, const std::string& lists) {
  int stale = 0;
  const auto check = [&](std::string_view name, const std::string& text) {
    const std::filesystem::path file = engine.GetResources().DataFile(name);
    if (Holds(file, text)) return;
    std::fprintf(stderr, "hopway: %s is not what the templates give (hopway --export writes it)\n", file.c_str());
    ++stale;
  };
  if (Wants(lists, "levels")) check(kLevelsFile, ToStoredForm(JsonUtils::CollectLevels(engine)));
  if (Wants(lists, "blocks")) check(kBlocksFile, ToStoredForm(JsonUtils::CollectBlocks(engine)));
  return stale ? 1 : 0;
}

}  // namespace

int RunExport(platform::Engine& engine, const std::string& lists, bool check) {
  if (check) return Check(engine, lists);
  platform::Scene scene(engine, "Export");
  auto& tasks = scene.Root().AddComponent<ExportTasks>();
  ExportResult levels;
  ExportResult blocks;
  levels.finished = !Wants(lists, "levels");
  blocks.finished = !Wants(lists, "blocks");
  if (!levels.finished) tasks.StartTask(JsonUtils::SaveLevelsToJSON(engine, levels));
  if (!blocks.finished) tasks.StartTask(JsonUtils::SaveBlocksToJSON(engine, blocks));
  // Game time runs in the longest frames the engine counts, as fast as the machine goes; the command has no input,
  // sound or services.
  while (!levels.finished || !blocks.finished) {
    engine.Frame(scene, platform::Engine::kMaxFrameTime, {.input = false, .sound = false, .services = false});
  }
  return levels.error.empty() && blocks.error.empty() ? 0 : 1;
}

}  // namespace app
