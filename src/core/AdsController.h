#pragma once

#include <string>

#include "core/IAdsController.h"
#include "platform/ads/AdsSdk.h"
#include "platform/scene/ComponentRegistry.h"

/// The game's advertising: an interstitial now and then when the player leaves a run for the main menu, and a
/// rewarded video that continues a lost run from the last platform.
class AdsController : public platform::Component, public IAdsController {
 public:
  /// Scaled seconds between two readiness checks of a placement.
  static constexpr double kTimeCheckReady = 0.25;

  static void Describe(platform::Fields<AdsController>& fields);

  /// Starts the advertising service for the game.
  void OnStart() override;

  /// Rewarded: shows the video as soon as it is ready. Interstitial: counts the request, and on the eighth since the
  /// counter last wrapped shows one as soon as it is ready. Nothing at all before the service is initialised.
  void ShowAd(bool isRewarderd) override;
  bool IsInit();
  /// The rewarded video can be shown now.
  bool IsReady() override;

 private:
  /// The advertising service the application added to the engine; without one (a tool's engine) the game shows no
  /// ads.
  platform::AdsSdk* Sdk() const;
  /// Waits for the placement to be ready, then shows its content if that is a showable ad; dies with the scene.
  platform::Task ShowWhenReady(std::string placement, platform::AdsSdk::FinishCallback onFinish);
  platform::Task ShowAd();
  platform::Task ShowAdRewarded();
  void AdFinished(platform::AdResult result);

  // The game's identifier with the advertising service. It is configuration, set on the component in the scene file,
  // not written into the code; without one the service is never started.
  std::string gameId;
  bool testMode = false;
  std::string placementRewardedId = "rewardedVideo";
  std::string placementId = "video";
};
