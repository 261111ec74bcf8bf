#pragma once

#include "game/util/Singleton.h"

namespace taptail {

// The full-screen advertisement controller. No ad network is connected:
// an interstitial asked for is counted (and logged) instead of drawn, so
// the cadence the level flow keeps is observable. Rewarded videos are asked
// for the same way.
class FaceBookAds : public Singleton<FaceBookAds> {
  public:
    // Level ends since the last cadence interstitial (game overs and
    // completions together); the level flow reads and writes it.
    int gameovercount = 0;

    // Which reward the next rewarded video pays: 1 scoin, any other value
    // energy. Set by the caller right before ShowRewardedVideo.
    int adID = 0;

    void ShowInterstitial();
    // No video is ever loaded without a network, so the request is dropped
    // (and counted) as the controller does whenever none is ready.
    void ShowRewardedVideo();

    int interstitialsShown() const { return interstitialsShown_; }
    int rewardedVideosAsked() const { return rewardedVideosAsked_; }

  private:
    int interstitialsShown_ = 0;
    int rewardedVideosAsked_ = 0;
};

}  // namespace taptail
