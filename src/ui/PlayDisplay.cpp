/*
 * Looks up the overlay's nodes by name once in Bind, then drives them through the stored handles.
 * Every other method relies on those handles, so Bind has to come first. The text setters pass
 * strings and colours straight on, while the show and hide methods switch whole nodes. ShowMessage
 * and ShowTransition also return the node, so that the caller can go on working with it.
 */
#include "ui/PlayDisplay.h"

#include "core/ColorUtils.h"
#include "platform/render/Animator.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/InterfaceTree.h"

using interface_tree::ChildOf;
using interface_tree::TextAt;

void PlayDisplay::Bind(const platform::Node& screenOverlay) {
  textScore = TextAt(screenOverlay, "Score");
  textRecord = TextAt(screenOverlay, "Record");
  textFPS = TextAt(screenOverlay, "FPS");
  textTitle = TextAt(screenOverlay, "Title");
  textMessage = &ChildOf(screenOverlay, "Message");
  transition = &interface_tree::ImageOf(ChildOf(screenOverlay, "Transition"));
}

void PlayDisplay::ShowScore(const std::string& text) { textScore->SetText(text); }

void PlayDisplay::ShowTitle(const std::string& text) { textTitle->SetText(text); }

void PlayDisplay::SetTextColorWhite() {
  textScore->SetColor(platform::Color::White());
  textTitle->SetColor(platform::Color::White());
}

// Leaves the frame-rate line as it is; SetTextColor recolours that one too.
void PlayDisplay::SetTextColorTheme(bool isDay) {
  if (!isDay) {
    SetTextColorWhite();
    return;
  }
  textScore->SetColor(ColorUtils::GetColorNight());
  textTitle->SetColor(ColorUtils::GetColorNight());
}

void PlayDisplay::SetTextColor(platform::Color color) {
  for (platform::Text* text : {textScore.Get(), textTitle.Get(), textFPS.Get()}) text->SetColor(color);
}

void PlayDisplay::ShowRecord() { textRecord->GetNode().SetActive(true); }

void PlayDisplay::HideRecord() {
  platform::Node& record = textRecord->GetNode();
  // A label that is out of view only because an ancestor is inactive keeps its own active flag.
  if (record.ActiveInHierarchy() && textRecord->Enabled()) record.SetActive(false);
}

platform::Node& PlayDisplay::ShowMessage() {
  textMessage->SetActive(true);
  return *textMessage;
}

platform::Node& PlayDisplay::ShowTransition(std::string_view trigger) {
  platform::Node& node = transition->GetNode();
  // The node is activated before its animator gets the trigger; without an animator it still
  // shows, with no clip started.
  node.SetActive(true);
  if (auto* animator = node.GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
  return node;
}

void PlayDisplay::HideTransition() { transition->GetNode().SetActive(false); }

bool PlayDisplay::IsTransitionShowing() const { return transition->GetNode().ActiveInHierarchy(); }
