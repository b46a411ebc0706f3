#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace oona {

/// The steps in the life of a rewarded ad. A reward is earned before the ad closes.
enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Closed };

struct AdRequest {
  std::string adUnit;
  std::vector<std::string> testDevices;
};

/// One video, good for one showing. Dropping it silences its listener.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class AdClient {
 public:
  virtual ~AdClient() = default;

  /// Starts loading an ad, whose events go to `listener`.
  virtual std::shared_ptr<RewardedAd> Load(const AdRequest& request, std::function<void(AdEvent)> listener) = 0;
  virtual void SetMediationConsent(bool isGiven) = 0;
};

}  // namespace oona
