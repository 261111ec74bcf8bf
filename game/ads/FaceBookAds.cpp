#include "game/ads/FaceBookAds.h"

#include "engine/log/Log.h"

namespace taptail {

void FaceBookAds::ShowInterstitial() {
    engine::Log::Info("ShowInterstitial Success");
    ++interstitialsShown_;
}

void FaceBookAds::ShowRewardedVideo() {
    ++rewardedVideosAsked_;
    engine::Log::Info("Ad not loaded. Click load to request an ad.");
}

}  // namespace taptail
