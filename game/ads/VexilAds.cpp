/*
 * Offers the player scoin for watching a video and pays only when the network reports it finished.
 * The amount waits in numScoinReward between WatchVideoForScoin and HandleShowResult, so it must
 * not change while a video is running.
 */
#include "game/ads/VexilAds.h"

#include "engine/log/Log.h"
#include "game/ads/HouseAds.h"
#include "game/progress/StatsManager.h"
#include "game/screens/PopupManager.h"
#include "game/screens/StringConstrain.h"

namespace taptail {

RewardedVideoNetwork& VexilAds::Network() {
    if (!network) network = HouseAds::Instance();
    return *network;
}

void VexilAds::WatchVideoForScoin(int value) {
    isRewardScoin = true;
    numScoinReward = value;
    numEnergyReward = 0;
    ShowRewardedAd();
}

void VexilAds::ShowRewardedAd() {
    // The request is dropped without a message or a reward; with the house network, asking may
    // itself start a new load.
    if (!Network().IsReady(Placement)) return;
    engine::Ref<VexilAds> self(this);
    Network().Show(Placement, [self](RewardedVideoNetwork::ShowResult result) {
        if (self) self->HandleShowResult(result);
    });
}

void VexilAds::HandleShowResult(RewardedVideoNetwork::ShowResult result) {
    using Result = RewardedVideoNetwork::ShowResult;
    switch (result) {
        case Result::Failed:
            engine::Log::Error("The ad failed to be shown.");
            return;
        // Closing early pays nothing here, unlike in FaceBookAds, which pays on any close.
        case Result::Skipped:
            engine::Log::Info("The ad was skipped before reaching the end.");
            return;
        case Result::Finished:
            engine::Log::Info("The ad was successfully shown.");
            // Payment and notification are independent: either is skipped if its manager does not
            // exist.
            if (StatsManager* stats = StatsManager::Instance())
                stats->IncreaseScoin(numScoinReward);
            if (PopupManager* popups = PopupManager::Instance())
                popups->OpenPopupNotification(
                    StringConstrain::ShowAdsRewardTitle,
                    StringConstrain::ShowAdsRewardMsgFormat(numScoinReward, "Coin"));
            return;
    }
}

}  // namespace taptail
