/*
 * Switches the scenery between day and night by turning nodes on and off, and sets the pictures of
 * both backgrounds whichever is showing. Bind must come first, as the other methods use the two
 * background handles unchecked.
 */
#include "ui/Backdrop.h"

#include "platform/scene/Node.h"
#include "platform/ui/RawImage.h"
#include "ui/InterfaceTree.h"

namespace {

// Null when the node has no such child or the child has no image; FitScreen then leaves that
// background's picture alone.
platform::RawImage* BackgroundOf(const platform::Node& node) {
  platform::Node* background = node.Child("Background");
  return background ? background->GetComponent<platform::RawImage>() : nullptr;
}

}  // namespace

void Backdrop::Bind(const platform::Node& screenCamera) {
  backgroundDay = &interface_tree::ChildOf(screenCamera, "BackgroundDay");
  backgroundNight = &interface_tree::ChildOf(screenCamera, "BackgroundNight");
}

void Backdrop::ShowTheme(bool isDayTheme, const platform::Handle<platform::Node>& particlesStar,
                         const platform::Handle<platform::Node>& particlesWind) {
  backgroundDay->SetActive(isDayTheme);
  backgroundNight->SetActive(!isDayTheme);
  // Either effect may be unset, and is then skipped.
  if (auto* hidden = (isDayTheme ? particlesStar : particlesWind).Get()) hidden->SetActive(false);
  if (auto* shown = (isDayTheme ? particlesWind : particlesStar).Get()) shown->SetActive(true);
}

void Backdrop::FitScreen(const std::string& dayPicture, const std::string& nightPicture) {
  if (auto* day = BackgroundOf(*backgroundDay)) day->SetTexture(dayPicture);
  if (auto* night = BackgroundOf(*backgroundNight)) night->SetTexture(nightPicture);
}
