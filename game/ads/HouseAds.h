#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/ads/AdNetwork.h"
#include "game/ads/HouseAdCard.h"
#include "game/util/Singleton.h"

namespace taptail {

class HouseAd;

// Our own ad network: the ads are cards about the game itself, drawn over
// every screen. It serves both ad controllers, as an AdNetwork of
// interstitials and rewarded videos and as a rewarded-video network with
// results. Loads take loadDelaySeconds of real time and succeed with the
// chance fillRate, so a test can make them fail. Events are delivered from
// Update, on the main loop.
class HouseAds : public Singleton<HouseAds>, public AdNetwork, public RewardedVideoNetwork {
  public:
    struct Config {
        float fillRate = 1;
        float loadDelaySeconds = 1;
    };
    struct ShownAd {
        AdFormat format;
        std::string feature;
    };

    // Over the popups and the scene fade.
    static constexpr int kCanvasOrder = 30;
    static inline const std::string kNoFill = "No fill";

    Config config;

    std::shared_ptr<AdObject> MakeAd(AdFormat format, const std::string& placementId) override;
    bool IsReady(const std::string& placement) override;
    void Show(const std::string& placement, ResultHandler handler) override;

    // Every card shown, oldest first.
    const std::vector<ShownAd>& shownAds() const { return shownAds_; }
    // The card on the screen, or null.
    HouseAdCard* card() const;

    static const char* NameOf(AdFormat format);

  protected:
    void OnSingletonAwake() override;
    void Update() override;

  private:
    friend class HouseAd;
    struct Pending {
        double due;
        std::function<void()> event;
    };

    // Runs event from Update once delay seconds of real time have passed.
    void Later(float delay, std::function<void()> event);
    // True when the load fills.
    bool Fills();
    HouseAdCard& ShowCard(AdFormat format);
    // The rewarded video kept loaded for the results network's placements.
    void LoadResultVideo();

    std::vector<Pending> pending_;
    std::vector<ShownAd> shownAds_;
    int interstitialsShown_ = 0;
    int videosShown_ = 0;
    engine::Ref<HouseAdCard> card_;
    std::shared_ptr<AdObject> resultVideo_;
    bool resultVideoReady_ = false;
};

}  // namespace taptail
