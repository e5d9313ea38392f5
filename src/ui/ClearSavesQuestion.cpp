/*
 * Opens and closes a confirmation panel, and on consent has the menu clear the saves and turns the
 * detail text into a green notice.
 */
#include "ui/ClearSavesQuestion.h"

#include "core/ColorUtils.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "ui/Menu.h"

void ClearSavesQuestion::Describe(platform::Fields<ClearSavesQuestion>& fields) {
  fields.Field("panel", &ClearSavesQuestion::panel)
      .Field("detail", &ClearSavesQuestion::detail)
      .Field("doneText", &ClearSavesQuestion::doneText);
}

void ClearSavesQuestion::OnClickButtonAsk() {
  if (panel) panel->SetActive(true);
}

void ClearSavesQuestion::OnClickButtonClear() {
  // The menu is looked up on this component's own node, so both must sit together.
  if (Menu* menu = GetNode().GetComponent<Menu>()) menu->clear();
  if (panel) panel->SetActive(false);
  if (detail) {
    detail->SetText(doneText);
    detail->SetColor(ColorUtils::GetColorGreen());
  }
}

void ClearSavesQuestion::OnClickButtonKeep() {
  if (panel) panel->SetActive(false);
}
