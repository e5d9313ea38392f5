#include "ui/GameInterface.h"

#include <cstdint>

#include "actors/Hero.h"
#include "core/Main.h"
#include "platform/render/Animator.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ColorUtils.h"
#include "ui/ScoreText.h"

// The play half of the interface controller: the score line, pause, the game-over menu with its continues, the
// record label, the notice and the transitions.

using platform::Color;
using platform::Node;

void GameInterface::UpdateScore(int score) {
  MoveTitleOnNow();
  textScore->SetText(score_text::Score(score));
}

void GameInterface::UpdateProgress(int value) {
  MoveTitleOnNow();
  textScore->SetText(score_text::Progress(value));
}

void GameInterface::UpdateTitle() {
  // The saved level shows its full figure under its own title first: the title then moves on to the next level,
  // once the player has seen it or at the next landing, whichever comes first.
  textScore->SetText(score_text::Progress(LEVEL_DONE_PERCENT));
  titleMove.Stop();
  titleMove = StartTask(MoveTitleOn());
}

platform::Task GameInterface::MoveTitleOn() {
  co_await platform::Wait{TIME_LEVEL_DONE};
  SetTitle();
  // The next level's figure before its first landing.
  WorldController* world = GetMain().GetWorldController();
  textScore->SetText(Settings().IsInfinite() ? score_text::Score(world ? world->GetScore() : 0)
                                             : score_text::Progress(0));
}

void GameInterface::MoveTitleOnNow() {
  if (!titleMove.IsRunning()) return;
  titleMove.Stop();
  SetTitle();
}

void GameInterface::OnClickButtonPause() {
  switch (GetMain().State()) {
    case Main::GameState::RESUME:
    case Main::GameState::IDLE:
      SetPause();
      break;
    case Main::GameState::PAUSED:
      SetResume();
      break;
    default:
      break;
  }
}

void GameInterface::SetPause() {
  // A key can start a run under the opening transition, which takes taps until it hides itself in game time: a pause
  // stops that time, and would leave the pause menu under it for good.
  EndOpeningTransition();
  SetTextColorWhite();
  pauseMenu->SetActive(true);
  GetMain().SetState(Main::GameState::PAUSED);
}

void GameInterface::SetResume() {
  // Also a pause taken in IDLE resumes into RESUME, so the run starts moving.
  GetMain().SetState(Main::GameState::RESUME);
  SetTextColorTheme();
  ShowTextRecord(false);
  pauseMenu->SetActive(false);
}

void GameInterface::OnClickButtonContinue() { SetResume(); }

void GameInterface::ShowGameOverMenu() {
  ShowTextRecord(true);
  SetTextColorWhite();
  SetGameOverMenu();
  gameOverMenu->SetActive(true);
}

void GameInterface::HideGameOverMenu() {
  ShowTextRecord(false);
  SetTextColorTheme();
  gameOverMenu->SetActive(false);
}

int GameInterface::Now() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(wallClock())); }

void GameInterface::SetContinue(platform::Button& button, platform::Text& text, platform::Text& detail,
                                bool isAvailable) {
  button.SetInteractable(isAvailable);
  const Color color = isAvailable ? Color::White() : ColorUtils::GetColorDisabled();
  text.SetColor(color);
  detail.SetColor(color);
}

void GameInterface::SetGameOverMenu() {
  Main& main = GetMain();
  const Hero* hero = main.GetHero();
  IAdsController* ads = main.GetAdsController();
  // Readiness is asked only when a video continue is left.
  const bool isVideo = hero && hero->CountContinuesVideo > 0 && ads && ads->IsReady();
  SetContinue(*buttonContinueVideo, *textContinueVideo, *textContinueVideoDetail, isVideo);

  // The stored time is 32 bits wide, so the difference is taken in 32 bits too; unsigned, so it wraps, not overflows.
  const auto sinceLast = static_cast<std::int32_t>(static_cast<std::uint32_t>(Now()) -
                                                   static_cast<std::uint32_t>(main.GetGameSettings()->GetTime()));
  const bool isFree = hero && hero->CountContinues > 0 && sinceLast >= GameSettings::TIME_RESTORE_LIFE;
  SetContinue(*buttonContinue, *textContinue, *textContinueDetail, isFree);
}

void GameInterface::OnClickButtonRestore() {
  Main& main = GetMain();
  main.GetGameSettings()->SetTime(Now());
  if (WorldController* world = main.GetWorldController()) world->RestoreLastPosition(false);
}

void GameInterface::OnClickButtonWatchVideo() {
  if (IAdsController* ads = GetMain().GetAdsController()) ads->ShowAd(true);
}

void GameInterface::OnClickButtonMenu() {
  Main& main = GetMain();
  if (IAdsController* ads = main.GetAdsController()) ads->ShowAd(false);
  main.SetState(Main::GameState::RESTART);
}

void GameInterface::ShowTextRecord(bool isShowing) {
  Node& record = textRecord->GetNode();
  if (!isShowing) {
    if (record.ActiveInHierarchy() && textRecord->Enabled()) record.SetActive(false);
    return;
  }
  WorldController* world = GetMain().GetWorldController();
  if (world && world->GetScore() > Settings().LoadBestScore()) record.SetActive(true);
}

void GameInterface::ShowTransition(std::string_view trigger) {
  Node& node = transition->GetNode();
  node.SetActive(true);
  if (auto* animator = node.GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
}

void GameInterface::ShowTransitionStart() {
  ShowTransition("start");
  openingEnd = StartTask(DisableNode(&transition->GetNode(), TIME_TRANSITION));
}

void GameInterface::EndOpeningTransition() {
  if (!openingEnd.IsRunning()) return;
  openingEnd.Stop();
  transition->GetNode().SetActive(false);
}

void GameInterface::ShowTransitionEnd() { ShowTransition("end"); }

bool GameInterface::IsTransitionShowing() const { return transition->GetNode().ActiveInHierarchy(); }

bool GameInterface::IsPanelOpen() const {
  return settingsMenu->GetNode().ActiveInHierarchy() || pauseMenu->ActiveInHierarchy() ||
         gameOverMenu->ActiveInHierarchy();
}

void GameInterface::ShowMessage() {
  textMessage->SetActive(true);
  StartTask(DisableNode(textMessage, TIME_MESSAGE));
}

platform::Task GameInterface::DisableNode(platform::Handle<Node> node, double time) {
  co_await platform::Wait{time};
  if (Node* target = node.Get()) target->SetActive(false);
}
