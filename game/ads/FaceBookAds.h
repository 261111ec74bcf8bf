#pragma once

#include "game/util/Singleton.h"

namespace taptail {

// The full-screen advertisement controller. No ad network is connected:
// an interstitial asked for is counted (and logged) instead of drawn, so
// the cadence the level flow keeps is observable.
class FaceBookAds : public Singleton<FaceBookAds> {
  public:
    // Level ends since the last cadence interstitial (game overs and
    // completions together); the level flow reads and writes it.
    int gameovercount = 0;

    void ShowInterstitial();
    int interstitialsShown() const { return interstitialsShown_; }

  private:
    int interstitialsShown_ = 0;
};

}  // namespace taptail
