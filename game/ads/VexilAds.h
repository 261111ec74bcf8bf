#pragma once

#include <string>

#include "game/ads/AdNetwork.h"
#include "game/util/Singleton.h"

namespace taptail {

// The second, smaller rewarded-video controller: it pays scoin only for a
// video watched to its end and confirms the payment in a notice. A request
// while the network has no video ready is ignored.
class VexilAds : public Singleton<VexilAds> {
  public:
    static inline const std::string Placement = "rewardedVideo";

    bool isRewardScoin = false;
    int numScoinReward = 0;
    int numEnergyReward = 0;
    // Null for the house network.
    RewardedVideoNetwork* network = nullptr;

    void WatchVideoForScoin(int value);
    void ShowRewardedAd();
    void HandleShowResult(RewardedVideoNetwork::ShowResult result);

  private:
    RewardedVideoNetwork& Network();
};

}  // namespace taptail
