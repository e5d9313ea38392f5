// Feeds arbitrary text to the block list reader. Any input must read or be refused with a LoadError, and a list
// that reads must come back the same through its stored form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/LoadError.h"
#include "world/StoredForm.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<BlockInfo> blocks;
  try {
    blocks = BlockListFromStoredForm(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const platform::LoadError&) {
    return 0;
  }
  const std::string stored = ToStoredForm(blocks);
  if (ToStoredForm(BlockListFromStoredForm(stored)) != stored) std::abort();  // the stored form did not read back
  return 0;
}
