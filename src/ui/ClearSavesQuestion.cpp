#include "ui/ClearSavesQuestion.h"

#include "core/ColorUtils.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "ui/Menu.h"

void ClearSavesQuestion::Describe(platform::Fields<ClearSavesQuestion>& fields) {
  fields.Field("panel", &ClearSavesQuestion::panel_)
      .Field("detail", &ClearSavesQuestion::detail_)
      .Field("doneText", &ClearSavesQuestion::doneText_);
}

void ClearSavesQuestion::OnClickButtonAsk() {
  if (panel_) panel_->SetActive(true);
}

void ClearSavesQuestion::OnClickButtonClear() {
  if (Menu* menu = GetNode().GetComponent<Menu>()) menu->clear();
  if (panel_) panel_->SetActive(false);
  if (detail_) {
    detail_->SetText(doneText_);
    detail_->SetColor(ColorUtils::GetColorGreen());
  }
}

void ClearSavesQuestion::OnClickButtonKeep() {
  if (panel_) panel_->SetActive(false);
}
