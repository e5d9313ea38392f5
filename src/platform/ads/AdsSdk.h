#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// How a shown ad ended, as the advertising service reports it.
enum class AdResult { kFailed, kSkipped, kFinished };

/// What a placement offers at one moment. Only the service that handed it out can tell whether it is an ad that
/// can be shown.
struct PlacementContent {
  std::string placementId;
  bool isAd = true;
};

/// The advertising service: placements that load ads and show them over the game. Everything runs on the main
/// thread, the finish callbacks too.
class AdsSdk {
 public:
  using FinishCallback = std::function<void(AdResult)>;

  virtual ~AdsSdk() = default;

  /// Starts the service for a game; the first call counts, later ones change nothing.
  virtual void Initialize(std::string_view gameId, bool testMode) = 0;
  virtual bool IsInitialized() const = 0;
  /// An ad of the placement can be shown now.
  virtual bool IsReady(std::string_view placementId) const = 0;
  /// What the placement offers now, or none.
  virtual std::optional<PlacementContent> GetPlacementContent(std::string_view placementId) const = 0;
  /// The content is an ad that can be shown now.
  virtual bool IsShowable(const PlacementContent& content) const = 0;
  /// Shows showable content over the game. `onFinish`, when not empty, hears once how the ad ended; content that
  /// cannot be shown ends at once as failed.
  virtual void Show(const PlacementContent& content, FinishCallback onFinish) = 0;
};

}  // namespace platform
