#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/ads/AdPanelView.h"
#include "platform/ads/AdsSdk.h"
#include "platform/scene/EngineService.h"

namespace platform {

/// How the desktop's stand-in for the advertising service behaves.
struct LocalAdsConfig {
  /// Real seconds from initialisation, or from the end of a placement's last ad, until its next ad is ready.
  float loadSeconds = 1.5f;
  /// Real seconds an ad lasts.
  float adSeconds = 5;
};

/// What covers the game while an ad is on show, for the interface to draw: "Advertisement" and the seconds left.
struct AdPanel {
  bool showing = false;
  std::string placementId;
  float secondsLeft = 0;
  /// A close button is offered: a rewarded ad may be left early, forgoing its reward.
  bool closable = false;
};

/// The advertising service on the desktop, where there is none: the placements "video" (interstitial) and
/// "rewardedVideo" load for a configured time, and a shown ad covers the game with a full-screen panel that counts
/// its seconds down. A rewarded ad can be closed early (skipped) or watched to the end (finished); an interstitial
/// runs to its end. A test can make it misbehave. The application adds it to the engine as a service, which runs
/// it in every frame.
class LocalAds final : public AdsSdk, public EngineService {
 public:
  static constexpr std::string_view kInterstitial = "video";
  static constexpr std::string_view kRewarded = "rewardedVideo";

  enum class Fault {
    kNone,
    kNeverReady,  // placements never finish loading
    kShowFails,   // every show ends at once as failed
    kNoContent,   // a ready placement offers nothing
    kNotAnAd,     // a ready placement offers content that is not an ad
  };

  explicit LocalAds(LocalAdsConfig config = {}) : config_(config) {}

  void Initialize(std::string_view gameId, bool testMode) override;
  bool IsInitialized() const override { return initialized_; }
  bool IsReady(std::string_view placementId) const override;
  std::optional<PlacementContent> GetPlacementContent(std::string_view placementId) const override;
  bool IsShowable(const PlacementContent& content) const override;
  void Show(const PlacementContent& content, FinishCallback onFinish) override;

  /// Once a frame, with the real time passed: placements load, and the ad on show counts down and ends, finished,
  /// or ends skipped when its close button was clicked since the last update. A finish callback runs from here.
  void Update(float realSeconds);
  /// An ad is on show: the game's frames and timers hold until it ends.
  bool CoversGame() const { return panel_.showing; }
  const AdPanel& Panel() const { return panel_; }
  /// The panel's close button was clicked; a closable ad ends, skipped, at the next update.
  void ClickClose();

  /// At the start of every frame: while an ad covers the game, the game's frames and timers hold, the frame in
  /// which the ad ends too, so that the click that closed it does not reach the game. The panel reads the frame's
  /// touches, then the placements load and the ad on show counts down (Update).
  bool OnFrameStart(SceneHost& engine, float realSeconds) override;
  /// The panel of the ad on show, over everything.
  void DrawOverlay(PixelSize screen, std::vector<UiQuad>& quads) override;

  /// Applies to loads and ads that start from now on.
  void Configure(LocalAdsConfig config) { config_ = config; }
  void SetFault(Fault fault) { fault_ = fault; }

  /// What the game passed at initialisation.
  const std::string& GameId() const { return gameId_; }
  bool TestMode() const { return testMode_; }

 private:
  void End(AdResult result);

  LocalAdsConfig config_;
  Fault fault_ = Fault::kNone;
  bool initialized_ = false;
  std::string gameId_;
  bool testMode_ = false;
  std::map<std::string, float, std::less<>> loadLeft_;  // seconds until each placement is ready
  AdPanel panel_;
  FinishCallback onFinish_;
  bool closeClicked_ = false;
  AdPanelView panelView_;
};

}  // namespace platform
