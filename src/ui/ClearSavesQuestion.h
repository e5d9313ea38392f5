#pragma once

#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Handle.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

/// The question the scene menu asks before it clears the saves, which cannot be undone: a panel that says what goes
/// (the levels, the best score and the settings), with "Clear" and "Keep", Keep being the one Enter and Escape
/// press. On the scene menu's node, beside the menu whose clear() it calls once the player has said Clear; the
/// clear row's detail line then says it is done.
class ClearSavesQuestion : public platform::Component {
 public:
  static void Describe(platform::Fields<ClearSavesQuestion>& fields);

  /// The clear row's click: asks.
  void OnClickButtonAsk();
  /// The panel's "Clear": clears the saves and says so.
  void OnClickButtonClear();
  /// The panel's "Keep": closes the panel and changes nothing.
  void OnClickButtonKeep();

 private:
  platform::Handle<platform::Node> panel_;
  platform::Handle<platform::Text> detail_;
  std::string doneText_ = "Saves cleared";
};
