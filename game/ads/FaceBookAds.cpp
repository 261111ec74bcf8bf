#include "game/ads/FaceBookAds.h"

#include "engine/log/Log.h"

namespace taptail {

void FaceBookAds::ShowInterstitial() {
    engine::Log::Info("ShowInterstitial Success");
    ++interstitialsShown_;
}

}  // namespace taptail
