#pragma once

/// What the interface asks of the advertising component.
class IAdsController {
 public:
  virtual ~IAdsController() = default;

  /// true: a rewarded video whose completion continues the run; false: an interstitial request counted for pacing.
  virtual void ShowAd(bool isRewarderd) = 0;
  /// A rewarded video can be shown now.
  virtual bool IsReady() = 0;
};
