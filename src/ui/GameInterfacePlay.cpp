#include "actors/Hero.h"
#include "core/Main.h"
#include "platform/scene/Node.h"
#include "ui/GameInterface.h"
#include "ui/ScoreText.h"

// The play half of the interface controller: the score line, pause, the game-over menu with its continues, the
// record label, the notice and the transitions.

void GameInterface::UpdateScore(int score) {
  MoveTitleOnNow();
  play_.ShowScore(score_text::Score(score));
}

void GameInterface::UpdateProgress(int value) {
  MoveTitleOnNow();
  play_.ShowScore(score_text::Progress(value));
}

void GameInterface::UpdateTitle() {
  // The saved level shows its full figure under its own title first: the title then moves on to the next level,
  // once the player has seen it or at the next landing, whichever comes first.
  play_.ShowScore(score_text::Progress(kLevelDonePercent));
  titleMove_.Stop();
  titleMove_ = StartTask(MoveTitleOn());
}

platform::Task GameInterface::MoveTitleOn() {
  co_await platform::Wait{kTimeLevelDone};
  SetTitle();
  // The next level's figure before its first landing.
  WorldController* world = GetMain().GetWorldController();
  play_.ShowScore(Settings().IsInfinite() ? score_text::Score(world ? world->GetScore() : 0) : score_text::Progress(0));
}

void GameInterface::MoveTitleOnNow() {
  if (!titleMove_.IsRunning()) return;
  titleMove_.Stop();
  SetTitle();
}

void GameInterface::OnGameStateChanged(Main::GameState state) {
  switch (state) {
    case Main::GameState::RESUME:
      ShowUI(false);
      break;
    case Main::GameState::GAME_OVER:
      ShowGameOverMenu();
      break;
    case Main::GameState::RESTART:
      ShowTransitionEnd();
      break;
    default:
      break;
  }
}

// One button both pauses and resumes, depending on Main's state; in a state not listed here the
// click does nothing.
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
  play_.SetTextColorWhite();
  pauseMenu.Show(true);
  GetMain().SetState(Main::GameState::PAUSED);
}

void GameInterface::SetResume() {
  // Also a pause taken in IDLE resumes into RESUME, so the run starts moving.
  GetMain().SetState(Main::GameState::RESUME);
  play_.SetTextColorTheme(isDay);
  ShowTextRecord(false);
  pauseMenu.Show(false);
}

void GameInterface::OnClickButtonContinue() { SetResume(); }

void GameInterface::ShowGameOverMenu() {
  ShowTextRecord(true);
  play_.SetTextColorWhite();
  SetGameOverMenu();
  gameOverMenu.Show(true);
}

void GameInterface::HideGameOverMenu() {
  ShowTextRecord(false);
  play_.SetTextColorTheme(isDay);
  gameOverMenu.Show(false);
}

void GameInterface::SetGameOverMenu() {
  Main& main = GetMain();
  gameOverMenu.SetContinues(Hero::Of(&main), main.GetAdsController(), main.GetGameSettings()->GetTime());
}

void GameInterface::OnClickButtonRestore() {
  Main& main = GetMain();
  main.GetGameSettings()->SetTime(gameOverMenu.Now());
  if (WorldController* world = main.GetWorldController()) world->RestoreLastPosition(false);
}

// Only requests the ad and restores nothing itself. The flag sets this request apart from the one
// in OnClickButtonMenu, which passes false.
void GameInterface::OnClickButtonWatchVideo() {
  if (IAdsController* ads = GetMain().GetAdsController()) ads->ShowAd(true);
}

void GameInterface::OnClickButtonMenu() {
  Main& main = GetMain();
  if (IAdsController* ads = main.GetAdsController()) ads->ShowAd(false);
  // Set right after the ad request, and also when there is no ads controller.
  main.SetState(Main::GameState::RESTART);
}

void GameInterface::ShowTextRecord(bool isShowing) {
  if (!isShowing) {
    play_.HideRecord();
    return;
  }
  WorldController* world = GetMain().GetWorldController();
  if (world && world->GetScore() > Settings().LoadBestScore()) play_.ShowRecord();
}

void GameInterface::ShowTransitionStart() {
  openingEnd_ = StartTask(DisableNode(&play_.ShowTransition("start"), kTimeTransition));
}

void GameInterface::EndOpeningTransition() {
  if (!openingEnd_.IsRunning()) return;
  openingEnd_.Stop();
  play_.HideTransition();
}

void GameInterface::ShowTransitionEnd() { play_.ShowTransition("end"); }

bool GameInterface::IsTransitionShowing() const { return play_.IsTransitionShowing(); }

bool GameInterface::IsPanelOpen() const {
  return settingsMenu.IsShowing() || pauseMenu.IsShowing() || gameOverMenu.IsShowing();
}

void GameInterface::ShowMessage() { StartTask(DisableNode(&play_.ShowMessage(), kTimeMessage)); }

platform::Task GameInterface::DisableNode(platform::Handle<platform::Node> node, double time) {
  co_await platform::Wait{time};
  if (platform::Node* target = node.Get()) target->SetActive(false);
}
