#pragma once

#include <memory>
#include <string>

#include "game/ads/AdNetwork.h"
#include "game/util/Singleton.h"

namespace taptail {

// The full-screen ad controller: keeps one interstitial and one rewarded
// video loaded, shows an interstitial when the level flow asks for one and a
// rewarded video when a popup or the map asks, pays the reward whenever the
// video closes (also early), and loads a fresh ad after each one. A show
// asked for while nothing is loaded starts a load and is dropped.
//
// The ads come from our own house network unless another is set before the
// controller starts. Interstitials are skipped while the player has turned
// them off or allowInterstitials is false; the level flow's cadence counter
// keeps counting either way.
class FaceBookAds : public Singleton<FaceBookAds> {
  public:
    static constexpr int kScoinReward = 50;
    static constexpr int kEnergyReward = 1;

    // Placement identifiers of the ad network.
    std::string FbInterstitialId = "taptail-interstitial";
    std::string FbRewardedId = "taptail-rewarded";

    // Which reward the next rewarded video pays: 1 scoin, any other value
    // energy. Set by the caller right before ShowRewardedVideo.
    int adID = 0;
    // Level ends since the last cadence interstitial (game overs and
    // completions together); the level flow reads and writes it.
    int gameovercount = 0;

    std::shared_ptr<AdObject> interstitialAd;
    std::shared_ptr<AdObject> rewardedVideoAd;
    bool isLoaded = false;
    bool isRewardedLoaded = false;

    // For scripted runs that must not be covered by an ad (not saved).
    bool allowInterstitials = true;
    // Null for the house network.
    AdNetwork* network = nullptr;

    void LoadInterstitial();
    void ShowInterstitial();
    void LoadRewardedVideo();
    void ShowRewardedVideo();
    bool IsFbRewardAvailable() const { return isRewardedLoaded; }
    void DestroyFbAds();

    // How often each show was asked for, whatever came of it.
    int interstitialsAsked() const { return interstitialsAsked_; }
    int rewardedVideosAsked() const { return rewardedVideosAsked_; }

  protected:
    void OnSingletonAwake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    AdNetwork& Network();
    void OnRewardedVideoClosed();

    int interstitialsAsked_ = 0;
    int rewardedVideosAsked_ = 0;
    int sceneLoadedListener_ = 0;
};

}  // namespace taptail
