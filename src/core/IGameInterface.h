#pragma once

/// What the world builders and the prototype's controller ask of the interface controller. The main controller asks
/// nothing of it: it announces its states, and the interface listens (IGameStateListener).
class IGameInterface {
 public:
  virtual ~IGameInterface() = default;

  /// false hides the main and settings menus and shows the pause button.
  virtual void ShowUI(bool isShowing) = 0;
  /// Opens the game-over menu, which compares the run's score with the stored best score.
  virtual void ShowGameOverMenu() = 0;
  /// Plays the closing transition.
  virtual void ShowTransitionEnd() = 0;
  /// Plays the opening transition, which then hides itself.
  virtual void ShowTransitionStart() = 0;
  /// The score line shows the number.
  virtual void UpdateScore(int score) = 0;
  /// The score line shows the percentage.
  virtual void UpdateProgress(int value) = 0;
  /// The title shows the stored level or best score.
  virtual void UpdateTitle() = 0;
  /// The message node shows for a while.
  virtual void ShowMessage() = 0;
  /// The game-over menu and the record label disappear.
  virtual void HideGameOverMenu() = 0;
};
