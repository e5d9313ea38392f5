/*
 * Keeps one program-wide table of click handlers and turns the names in a file into pointers to
 * its entries. Names are looked up while the file is read, not at the click, so handlers must be
 * added before that.
 */
#include "platform/ui/ClickHandlers.h"

#include <map>

namespace platform {
namespace {

// Map entries stay where they are as others are inserted, so the pointers held by handler lists
// remain valid.
std::map<std::string, ClickHandler, std::less<>>& Registered() {
  static std::map<std::string, ClickHandler, std::less<>> handlers;
  return handlers;
}

}  // namespace

void ClickHandlers::Insert(ClickHandler handler) {
  // Copied first, because the handler is moved from in the same call that needs its name as the
  // key.
  std::string name = handler.name;
  Registered().insert_or_assign(std::move(name), std::move(handler));
}

const ClickHandler* ClickHandlers::Find(std::string_view name) {
  const auto found = Registered().find(name);
  return found == Registered().end() ? nullptr : &found->second;
}

std::optional<ClickHandlerList> FieldCodec<ClickHandlerList>::Read(const Json& value) {
  kExpected = "an array of click handler names such as \"Type.Method\"";
  if (!value.is_array()) return std::nullopt;
  ClickHandlerList list;
  for (const auto& item : value) {
    if (!item.is_string()) return std::nullopt;
    const std::string name = item.get<std::string>();
    const ClickHandler* handler = ClickHandlers::Find(name);
    if (!handler) {
      // Replaces the general message set above, so the report names the first unknown handler.
      kExpected = "only click handlers the game has added; \"" + name + "\" is not one";
      return std::nullopt;
    }
    list.handlers.push_back(handler);
  }
  return list;
}

}  // namespace platform
