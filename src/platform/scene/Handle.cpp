#include "platform/scene/Handle.h"

#include <cassert>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/Log.h"

namespace platform {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations{1};  // slot 0 as the null id's
  std::vector<std::uint32_t> free;
  std::thread::id owner = std::this_thread::get_id();
};

// Made on first use and never destroyed, so that objects destroyed at the program's exit still find it.
Slots& TheSlots() {
  static Slots* slots = new Slots;
  assert(slots->owner == std::this_thread::get_id() &&
         "nodes and components are made and destroyed on the main thread only");
  return *slots;
}

}  // namespace

ObjectId ObjectTable::Take() {
  Slots& slots = TheSlots();
  if (!slots.free.empty()) {
    const std::uint32_t index = slots.free.back();
    slots.free.pop_back();
    return {index, slots.generations[index]};
  }
  slots.generations.push_back(1);
  generations_ = slots.generations.data();
  return {static_cast<std::uint32_t>(slots.generations.size() - 1), 1};
}

void ObjectTable::Release(ObjectId id) {
  Slots& slots = TheSlots();
  // A slot whose generation wraps round is retired rather than taken again: an id of its first object could match.
  if (++slots.generations[id.index] != 0) slots.free.push_back(id.index);
}

void ReportStaleHandle() {
  Log::Error("a handle was used after its target was destroyed, or before it was set");
  std::abort();
}

}  // namespace platform
