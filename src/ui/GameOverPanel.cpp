/*
 * Fills, shows and hides the game-over menu. Bind has to come first, since Show, IsShowing and
 * SetContinues dereference the handles it stores without a test. GameInterface calls SetContinues
 * before Show, so the menu opens with each continue already lit or grey. Availability is worked
 * out at the moment of that call: a cooldown that ends while the menu is open lights its button
 * only at the next SetContinues.
 */
#include "ui/GameOverPanel.h"

#include <cstdint>

#include "actors/Hero.h"
#include "core/ColorUtils.h"
#include "core/GameSettings.h"
#include "core/IAdsController.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/InterfaceTree.h"

using interface_tree::ButtonAt;
using interface_tree::ChildOf;
using interface_tree::TextAt;

void GameOverPanel::Bind(const platform::Node& screenOverlay) {
  gameOverMenu = &ChildOf(screenOverlay, "MenuGameOver");
  const platform::Node& panelMenuGameOver = ChildOf(*gameOverMenu, "PanelMenuGameOver");
  const platform::Node& panelContinueVideo = ChildOf(panelMenuGameOver, "PanelContinueVideo");
  const platform::Node& panelContinue = ChildOf(panelMenuGameOver, "PanelContinue");
  buttonContinueVideo = ButtonAt(panelContinueVideo, "ButtonContinueVideo");
  textContinueVideo = TextAt(panelContinueVideo, "TextContinueVideo");
  textContinueVideoDetail = TextAt(panelContinueVideo, "TextContinueVideoDetail");
  buttonContinue = ButtonAt(panelContinue, "ButtonContinue");
  textContinue = TextAt(panelContinue, "TextContinue");
  textContinueDetail = TextAt(panelContinue, "TextContinueDetail");
}

// Going through unsigned keeps the low 32 bits: a clock of 2147483648 comes out as -2147483648.
int GameOverPanel::Now() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(wallClock())); }

void GameOverPanel::Show(bool isShowing) { gameOverMenu->SetActive(isShowing); }

bool GameOverPanel::IsShowing() const { return gameOverMenu->ActiveInHierarchy(); }

void GameOverPanel::SetContinue(platform::Button& button, platform::Text& text, platform::Text& detail,
                                bool isAvailable) {
  button.SetInteractable(isAvailable);
  const platform::Color color = isAvailable ? platform::Color::White() : ColorUtils::GetColorDisabled();
  text.SetColor(color);
  detail.SetColor(color);
}

void GameOverPanel::SetContinues(const Hero* hero, IAdsController* ads, int lastFreeContinue) {
  // Readiness is asked only when a video continue is left.
  const bool isVideo = hero && hero->CountContinuesVideo > 0 && ads && ads->IsReady();
  // A missing hero or ads controller counts as unavailable, so the button greys out.
  SetContinue(*buttonContinueVideo, *textContinueVideo, *textContinueVideoDetail, isVideo);

  // The stored time is 32 bits wide, so the difference is taken in 32 bits too; unsigned, so it wraps, not overflows.
  const auto sinceLast =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(Now()) - static_cast<std::uint32_t>(lastFreeContinue));
  // Across the wrap, a stored 2147483640 and a Now of -2147483646 give a sinceLast of 10, so the
  // cooldown goes on counting.
  const bool isFree = hero && hero->CountContinues > 0 && sinceLast >= GameSettings::TIME_RESTORE_LIFE;
  SetContinue(*buttonContinue, *textContinue, *textContinueDetail, isFree);
}
