/*
 * Simulates an ad service with timers: placements count down a load time, and a shown ad counts
 * down its length. Initialize creates the placements, Show fills the panel and keeps the callback,
 * and Update, called from OnFrameStart, moves time on and ends the ad through End. The configured
 * fault makes chosen steps fail.
 */
#include "platform/ads/LocalAds.h"

#include <algorithm>
#include <utility>

#include "platform/scene/SceneHost.h"

namespace platform {

void LocalAds::Initialize(std::string_view gameId, bool testMode) {
  if (initialized_) return;
  initialized_ = true;
  gameId_ = gameId;
  testMode_ = testMode;
  for (std::string_view placement : {kInterstitial, kRewarded}) loadLeft_.emplace(placement, config_.loadSeconds);
}

bool LocalAds::IsReady(std::string_view placementId) const {
  if (fault_ == Fault::kNeverReady || panel_.showing) return false;
  const auto found = loadLeft_.find(placementId);
  return found != loadLeft_.end() && found->second <= 0;
}

std::optional<PlacementContent> LocalAds::GetPlacementContent(std::string_view placementId) const {
  // Content is offered even while the placement is still loading; IsShowable checks readiness.
  if (!loadLeft_.contains(placementId) || fault_ == Fault::kNoContent) return std::nullopt;
  return PlacementContent{std::string(placementId), fault_ != Fault::kNotAnAd};
}

bool LocalAds::IsShowable(const PlacementContent& content) const {
  return content.isAd && IsReady(content.placementId);
}

void LocalAds::Show(const PlacementContent& content, FinishCallback onFinish) {
  // A second Show during an ad fails here, leaving the running ad and its callback untouched. The
  // failure is reported before Show returns.
  if (fault_ == Fault::kShowFails || !IsShowable(content)) {
    if (onFinish) onFinish(AdResult::kFailed);
    return;
  }
  panel_ = {true, content.placementId, config_.adSeconds, content.placementId == kRewarded};
  onFinish_ = std::move(onFinish);
  closeClicked_ = false;
}

void LocalAds::ClickClose() {
  if (panel_.showing && panel_.closable) closeClicked_ = true;
}

void LocalAds::Update(float realSeconds) {
  const float seconds = std::max(realSeconds, 0.0f);
  if (!panel_.showing) {
    // Loading advances only while no ad is on show.
    for (auto& [placement, left] : loadLeft_) left = std::max(left - seconds, 0.0f);
    return;
  }
  // Tested before the countdown, so a close request wins over time running out in the same frame.
  if (std::exchange(closeClicked_, false)) {
    End(AdResult::kSkipped);
    return;
  }
  panel_.secondsLeft = std::max(panel_.secondsLeft - seconds, 0.0f);
  if (panel_.secondsLeft <= 0) End(AdResult::kFinished);
}

void LocalAds::End(AdResult result) {
  // Must come before the panel is reset, which clears the placement's name.
  loadLeft_[panel_.placementId] = config_.loadSeconds;  // the placement loads its next ad
  panel_ = {};
  // Taken out first: the callback may show the next ad.
  if (FinishCallback onFinish = std::exchange(onFinish_, {})) onFinish(result);
}

bool LocalAds::OnFrameStart(SceneHost& engine, float realSeconds) {
  // Taken before Update, so the frame in which an ad ends still reports it as covering.
  const bool covered = CoversGame();
  panelView_.HandleTouches(engine.GetInput(), *this, engine.ScreenSize());
  Update(realSeconds);
  return covered;
}

void LocalAds::DrawOverlay(PixelSize screen, std::vector<UiQuad>& quads) { panelView_.Draw(panel_, screen, quads); }

}  // namespace platform
