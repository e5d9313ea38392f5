/*
 * Starts the advertising service once the scene has given an identifier, and turns each accepted
 * request into a task that polls its placement and then shows it. ShowAd checks for an initialised
 * service first, and the waiting task relies on that when it dereferences the pointer. A rewarded
 * video reports back through a callback, and only a finished one has the world restore the last
 * position.
 */
#include "core/AdsController.h"

#include "core/Main.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"

void AdsController::Describe(platform::Fields<AdsController>& fields) {
  fields.Field("gameId", &AdsController::gameId);
}

platform::AdsSdk* AdsController::Sdk() const { return GetEngine().FindService<platform::AdsSdk>(); }

void AdsController::OnStart() {
  if (gameId.empty()) {
    platform::Log::Warning("Ads: the scene sets no gameId; advertising stays off");
    return;
  }
  if (platform::AdsSdk* sdk = Sdk()) sdk->Initialize(gameId, testMode);
}

bool AdsController::IsInit() { return Sdk() && Sdk()->IsInitialized(); }

bool AdsController::IsReady() { return Sdk() && Sdk()->IsReady(placementRewardedId); }

void AdsController::ShowAd(bool isRewarderd) {
  if (!IsInit()) return;
  if (isRewarderd) {
    StartTask(ShowAdRewarded());
    return;
  }
  GameSettings* settings = Main::Instance() ? Main::Instance()->GetGameSettings() : nullptr;
  if (!settings) return;
  settings->AddCountAds();
  // The count wraps to 0 after the bound, so equality holds once a cycle: with a bound of 8, a
  // stored 7 becomes 8 and shows an ad, and the next request stores 0.
  if (settings->GetCountAd() == GameSettings::MAX_COUNT_ADS) StartTask(ShowAd());
}

// The empty callback means that nothing in the game waits for an interstitial's result.
platform::Task AdsController::ShowAd() { return ShowWhenReady(placementId, {}); }

platform::Task AdsController::ShowAdRewarded() {
  // The video may end after this component is gone; then nobody is left to continue the run.
  const platform::Handle<AdsController> self(this);
  return ShowWhenReady(placementRewardedId, [self](platform::AdResult result) {
    if (AdsController* ads = self.Get()) ads->AdFinished(result);
  });
}

// Both parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first wait.
platform::Task AdsController::ShowWhenReady(std::string placement, platform::AdsSdk::FinishCallback onFinish) {
  platform::AdsSdk& sdk = *Sdk();  // there is one: ShowAd asks only once the service is initialised
  while (!sdk.IsReady(placement)) co_await platform::Wait{kTimeCheckReady};
  const std::optional<platform::PlacementContent> content = sdk.GetPlacementContent(placement);
  // A ready placement may still have nothing showable; the task then ends without calling
  // onFinish.
  if (!content || !sdk.IsShowable(*content)) co_return;
  sdk.Show(*content, std::move(onFinish));
}

void AdsController::AdFinished(platform::AdResult result) {
  switch (result) {
    case platform::AdResult::kFailed:
      platform::Log::Info("Failed");
      return;
    case platform::AdResult::kSkipped:
      platform::Log::Info("Skipped");
      return;
    case platform::AdResult::kFinished:
      platform::Log::Info("Finished");
      if (WorldController* world = Main::Instance() ? Main::Instance()->GetWorldController() : nullptr) {
        world->RestoreLastPosition(true);
      }
      return;
  }
}
