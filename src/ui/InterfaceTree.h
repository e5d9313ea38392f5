#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

/// How the interface's pieces find their parts in the interface tree, by node name. The tree is a fixed contract
/// with the scene: a node that is not where a piece looks for it is a broken scene, named here (LoadError) rather
/// than found later as a missing menu.
namespace interface_tree {

platform::Node& ChildOf(const platform::Node& parent, std::string_view name);

/// The node's component of type `T`, called `kind` in the error.
template <class T>
T& ComponentOf(const platform::Node& node, std::string_view kind);

platform::Image& ImageOf(const platform::Node& node);
platform::Handle<platform::Button> ButtonAt(const platform::Node& parent, std::string_view name);
platform::Handle<platform::Text> TextAt(const platform::Node& parent, std::string_view name);

/// A menu panel holds a button and its caption.
void BindPanel(const platform::Node& menu, std::string_view panelName, std::string_view buttonName,
               std::string_view textName, platform::Handle<platform::Button>& button,
               platform::Handle<platform::Text>& text);

/// Gives the button's image another sprite, when the button has an image.
void SetSprite(const platform::Button& button, std::string sprite);

[[noreturn]] void ThrowMissingComponent(const platform::Node& node, std::string_view kind);

template <class T>
T& ComponentOf(const platform::Node& node, std::string_view kind) {
  T* component = node.GetComponent<T>();
  if (!component) ThrowMissingComponent(node, kind);
  return *component;
}

}  // namespace interface_tree
