// Feeds arbitrary text to the template loader, with the game's own component registry and the game's own
// templates behind every "template" a child names. Any input must load or be refused with a LoadError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "GameRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/scene/LoadError.h"
#include "platform/scene/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::Resources resources(HOPWAY_ASSETS, GameRegistry());
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    platform::ParseTemplateText("fuzz/Input", "fuzz/Input.json", text, GameRegistry(),
                                [](const std::string& path) { return resources.LoadTemplate(path); });
  } catch (const platform::LoadError&) {
  }
  return 0;
}
