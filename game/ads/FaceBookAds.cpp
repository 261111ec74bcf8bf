/*
 * Requests interstitials and rewarded videos ahead of time and reacts to what the ad network
 * reports back. Start asks for one of each; a loaded event sets the matching ready flag, a show
 * clears it, and the closed event makes and loads a replacement, with the rewarded video paying
 * out first. Handlers that touch the controller go through a Ref and test it, so an event arriving
 * after the controller is gone changes nothing.
 */
#include "game/ads/FaceBookAds.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/ads/HouseAds.h"
#include "game/progress/StatsManager.h"
#include "game/progress/UserData.h"

namespace taptail {

void FaceBookAds::OnSingletonAwake() {
    sceneLoadedListener_ = engine().OnSceneLoaded(
        [](const std::string& name) { engine::Log::Info("Scene Loaded " + name); });
}

void FaceBookAds::Start() {
    LoadInterstitial();
    LoadRewardedVideo();
}

void FaceBookAds::OnDestroy() {
    if (sceneLoadedListener_) engine().RemoveSceneLoadedListener(sceneLoadedListener_);
    engine::Log::Info("AdViewTest was destroyed!");
}

AdNetwork& FaceBookAds::Network() {
    // Chosen on first use, which is normally the load in Start, so a network set before then is
    // kept.
    if (!network) network = HouseAds::Instance();
    return *network;
}

void FaceBookAds::LoadInterstitial() {
    engine::Log::Error("Loading interstitial ad...");
    interstitialAd = Network().MakeAd(AdFormat::Interstitial, FbInterstitialId);
    engine::Ref<FaceBookAds> self(this);
    interstitialAd->SetHandlers({
        .loaded =
            [self] {
                engine::Log::Info("Interstitial ad loaded.");
                if (self) self->isLoaded = true;
                engine::Log::Error("Ad loaded. Click show to present!");
            },
        .failed =
            [](const std::string& error) {
                // There is no retry here: isLoaded stays false, so the next ShowInterstitial
                // starts a new load.
                engine::Log::Error("Interstitial ad failed to load. Check console for details." +
                                   error);
            },
        .impression = [] { engine::Log::Error("Interstitial ad logged impression."); },
        .clicked = [] { engine::Log::Error("Interstitial ad clicked."); },
        .closed =
            [self] {
                // This replaces the ad whose event is still running. HouseAd allows it by holding
                // a locked pointer to itself and calling a copy of the handler; another network
                // must do the same.
                if (self) self->LoadInterstitial();
            },
    });
    interstitialAd->Load();
}

void FaceBookAds::ShowInterstitial() {
    ++interstitialsAsked_;
    engine::Log::Info("ShowInterstitial Success");
    if (!allowInterstitials || !UserData::Instance().AdsOn()) {
        engine::Log::Info("Interstitial not shown: ads are off");
        return;
    }
    if (isLoaded) {
        interstitialAd->Show();
        // Cleared at once because an ad can be shown only once; the flag comes back with the
        // replacement's loaded event.
        isLoaded = false;
        return;
    }
    LoadInterstitial();
    engine::Log::Error("Ad not loaded. Click load to request an ad.");
}

void FaceBookAds::LoadRewardedVideo() {
    rewardedVideoAd = Network().MakeAd(AdFormat::RewardedVideo, FbRewardedId);
    engine::Ref<FaceBookAds> self(this);
    rewardedVideoAd->SetHandlers({
        .loaded =
            [self] {
                engine::Log::Info("RewardedVideo ad loaded.");
                if (self) self->isRewardedLoaded = true;
            },
        .failed =
            [](const std::string& error) {
                engine::Log::Info("RewardedVideo ad failed to load with error: " + error);
            },
        .impression = [] { engine::Log::Info("RewardedVideo ad logged impression."); },
        .clicked = [] { engine::Log::Info("RewardedVideo ad clicked."); },
        .closed =
            [self] {
                if (self) self->OnRewardedVideoClosed();
            },
    });
    rewardedVideoAd->Load();
}

void FaceBookAds::OnRewardedVideoClosed() {
    engine::Log::Info("Rewarded video ad did close.");
    if (rewardedVideoAd) {
        if (StatsManager* stats = StatsManager::Instance()) {
            // adID is read when the video closes, not when it is shown, so it must keep its value
            // while the card is up: 1 pays 50 scoin, while 0 or 2 pays 1 energy.
            if (adID == 1)
                stats->IncreaseScoin(kScoinReward);
            else
                stats->IncreaseEnergy(kEnergyReward);
        }
        // Kept alive to the end of its own closed event.
        std::shared_ptr<AdObject> closed = std::move(rewardedVideoAd);
        // Drops the ad's handlers, including the closed handler that led here.
        closed->Dispose();
    }
    LoadRewardedVideo();
}

void FaceBookAds::ShowRewardedVideo() {
    ++rewardedVideosAsked_;
    if (!isRewardedLoaded) {
        LoadRewardedVideo();
        engine::Log::Info("Ad not loaded. Click load to request an ad.");
        return;
    }
    rewardedVideoAd->Show();
    isRewardedLoaded = false;
}

void FaceBookAds::DestroyFbAds() {
    if (interstitialAd) interstitialAd->Dispose();
    interstitialAd.reset();
    // Must change together with the pointer: ShowInterstitial dereferences interstitialAd whenever
    // this flag is true.
    isLoaded = false;
    engine::Log::Info("InterstitialAdTest was destroyed!");
}

}  // namespace taptail
