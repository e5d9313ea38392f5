/*
 * Looks up nodes and components by name for the panels and turns a failed lookup into a LoadError
 * that names the place. The panels' Bind methods call these helpers, so a broken tree stops there
 * and the panels can use their handles later without testing them.
 */
#include "ui/InterfaceTree.h"

#include <utility>

#include "platform/scene/LoadError.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace interface_tree {

platform::Node& ChildOf(const platform::Node& parent, std::string_view name) {
  platform::Node* child = parent.Child(name);
  if (!child)
    throw platform::LoadError("The interface has no node \"" + parent.Path() + "/" + std::string(name) + "\"");
  return *child;
}

// Kept out of the header's ComponentOf template, which therefore needs no LoadError include.
void ThrowMissingComponent(const platform::Node& node, std::string_view kind) {
  throw platform::LoadError("The interface node \"" + node.Path() + "\" has no " + std::string(kind));
}

platform::Image& ImageOf(const platform::Node& node) { return ComponentOf<platform::Image>(node, "Image"); }

platform::Handle<platform::Button> ButtonAt(const platform::Node& parent, std::string_view name) {
  return &ComponentOf<platform::Button>(ChildOf(parent, name), "Button");
}

platform::Handle<platform::Text> TextAt(const platform::Node& parent, std::string_view name) {
  return &ComponentOf<platform::Text>(ChildOf(parent, name), "Text");
}

// Writes `button` before it looks for the text, so a missing text throws with `button` already
// set.
void BindPanel(const platform::Node& menu, std::string_view panelName, std::string_view buttonName,
               std::string_view textName, platform::Handle<platform::Button>& button,
               platform::Handle<platform::Text>& text) {
  const platform::Node& panel = ChildOf(menu, panelName);
  button = ButtonAt(panel, buttonName);
  text = TextAt(panel, textName);
}

void SetSprite(const platform::Button& button, std::string sprite) {
  // Unlike the lookups above, a missing image is no error here: the sprite is just dropped.
  if (auto* image = button.GetNode().GetComponent<platform::Image>()) image->SetSprite(std::move(sprite));
}

}  // namespace interface_tree
