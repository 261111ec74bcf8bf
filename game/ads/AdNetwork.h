#pragma once

#include <functional>
#include <memory>
#include <string>

namespace taptail {

enum class AdFormat { Interstitial, RewardedVideo };

// One full-screen ad of an ad network, made for a placement: loaded, then
// shown once. Its events come on the main loop, never from inside the call
// that caused them.
class AdObject {
  public:
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> failed;
        std::function<void()> impression;
        std::function<void()> clicked;
        std::function<void()> closed;
    };

    virtual ~AdObject() = default;
    virtual void SetHandlers(Handlers handlers) = 0;
    virtual void Load() = 0;
    // Shows a loaded ad; one that is not loaded reports a failure instead.
    virtual void Show() = 0;
    // Takes a shown ad off the screen without its closed event; no event of
    // the ad comes afterwards.
    virtual void Dispose() = 0;
};

// What the game needs of an ad network: interstitials and rewarded videos.
class AdNetwork {
  public:
    virtual ~AdNetwork() = default;
    virtual std::shared_ptr<AdObject> MakeAd(AdFormat format, const std::string& placementId) = 0;
};

// What the game needs of a second, simpler rewarded-video network: whether a
// placement can show now, and a show that ends with one of three results.
class RewardedVideoNetwork {
  public:
    enum class ShowResult { Failed, Skipped, Finished };
    using ResultHandler = std::function<void(ShowResult)>;

    virtual ~RewardedVideoNetwork() = default;
    virtual bool IsReady(const std::string& placement) = 0;
    virtual void Show(const std::string& placement, ResultHandler handler) = 0;
};

}  // namespace taptail
