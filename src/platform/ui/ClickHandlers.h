#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"

namespace platform {

/// A method of a component type that a button may call when clicked, under the name files use for it.
struct ClickHandler {
  std::string name;
  /// The component on `node` that takes the call, or nullptr.
  std::function<Component*(const Node& node)> find;
  std::function<void(Component& target)> call;
};

/// The click handlers files may name. Game code adds its components' handlers once at start-up, beside their
/// component types, named "Type.Method" after the type's name in files and the method:
///
///     ClickHandlers::Add("GameInterface.OnClickButtonPlay", &GameInterface::OnClickButtonPlay);
///
/// A button calls a handler on the nearest component of the handler's type on the button's node or above it, up to
/// the scene's root. Files that name a handler never added fail to load.
class ClickHandlers {
 public:
  template <class T>
  static void Add(std::string name, void (T::*method)()) {
    Insert({std::move(name), [](const Node& node) -> Component* { return node.GetComponent<T>(); },
            [method](Component& target) { (static_cast<T&>(target).*method)(); }});
  }

  /// The handler added under `name`, or nullptr.
  static const ClickHandler* Find(std::string_view name);

 private:
  static void Insert(ClickHandler handler);
};

/// The handlers a button calls, in order.
struct ClickHandlerList {
  std::vector<const ClickHandler*> handlers;
};

/// Files write a handler list as an array of handler names: "OnClick": ["GameInterface.OnClickButtonPlay"].
template <>
struct FieldCodec<ClickHandlerList> {
  /// Set by each Read that refuses a value, so that the loader's message names the unknown handler.
  static inline thread_local std::string kExpected;
  static std::optional<ClickHandlerList> Read(const Json& value);
};

}  // namespace platform
