// Loads arbitrary text as a scene through the game's component registry, with the game's own templates behind every
// "template" a child names, and plays a few frames of it headless. Any input must load and run, or be refused with
// a LoadError: a scene that lacks what its components need is refused as it loads, never a crash in a later frame.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "GameRegistry.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/LoadError.h"
#include "platform/scene/Template.h"
#include "platform/settings/MemorySettingsStore.h"

namespace {

/// Two seconds of game: every component is started, tasks and physics steps run, and a restart's reload is asked.
constexpr int FRAMES = 120;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::Log::SetSink([](std::string_view, std::string_view) {});  // broken scenes say so, every one
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::MemorySettingsStore settings;
  platform::Engine engine(GameRegistry(), HOPWAY_ASSETS, settings, 1);
  engine.SetLoadsInLockstep(true);
  try {
    const auto scene =
        platform::ParseTemplateText("scenes/Fuzz", "fuzz/Fuzz.json", text, GameRegistry(),
                                    [&](const std::string& path) { return engine.GetResources().LoadTemplate(path); });
    engine.LoadScene("Fuzz", *scene);
    for (int frame = 0; frame < FRAMES; ++frame) engine.Frame(1.0f / 60);
  } catch (const platform::LoadError&) {
  }
  return 0;
}
