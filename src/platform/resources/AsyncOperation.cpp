#include "platform/resources/AsyncOperation.h"

#include <cassert>
#include <utility>

namespace platform {

void AsyncOperation::AddCompletedHandler(const Object& owner, Handler handler) {
  assert(!done_ && "a completion handler must be added before the operation completes");
  handlers_.push_back({owner.Id(), std::move(handler)});
}

void AsyncOperation::Complete() {
  done_ = true;
  // A handler may add work of its own, but not to this operation: it is done.
  const std::vector<Entry> handlers = std::exchange(handlers_, {});
  for (const Entry& entry : handlers) {
    if (ObjectTable::IsAlive(entry.owner)) entry.handler(*this);
  }
}

}  // namespace platform
