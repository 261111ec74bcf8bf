/*
 * Implements the house ad network: HouseAd carries one ad from load to close, while HouseAds
 * queues timed events and puts the cards on screen. Load results, impressions and refusals go
 * through Later into pending_, which Update empties by real time; closed and clicked events come
 * straight from the card. The network with results is built on the same ads: it keeps one rewarded
 * video, resultVideo_, loaded for every placement and takes over its card's onClosed to learn how
 * the viewing ended.
 */
#include "game/ads/HouseAds.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace taptail {

// One ad of the house network: idle, loading, loaded, shown, then done.
class HouseAd : public AdObject, public std::enable_shared_from_this<HouseAd> {
  public:
    HouseAd(HouseAds& network, AdFormat format) : network_(&network), format_(format) {}

    void SetHandlers(Handlers handlers) override { handlers_ = std::move(handlers); }

    void Load() override {
        // A second call while loading or loaded is ignored. A failed load returns to Idle, so the
        // same ad can be loaded again.
        if (state_ != State::Idle) return;
        state_ = State::Loading;
        Later(network_->config.loadDelaySeconds, [](HouseAd& ad, HouseAds& network) {
            // Dispose may have moved the ad to Done during the delay.
            if (ad.state_ != State::Loading) return;
            // Decided when the delay is over, so a fill rate changed in the meantime already
            // counts.
            if (network.Fills()) {
                ad.state_ = State::Loaded;
                Fire(ad.handlers_.loaded);
            } else {
                ad.state_ = State::Idle;
                Fire(ad.handlers_.failed, HouseAds::kNoFill);
            }
        });
    }

    void Show() override {
        if (state_ != State::Loaded) {
            // Reported from a later Update, so the caller's failed handler never runs inside its
            // own call to Show.
            Later(0, [](HouseAd& ad, HouseAds&) {
                Fire(ad.handlers_.failed, std::string("The ad is not loaded"));
            });
            return;
        }
        state_ = State::Shown;
        HouseAdCard& card = network_->ShowCard(format_);
        card_ = &card;
        // Weak, so the card does not keep the ad alive; if the owner has let go of the ad, closing
        // the card reports nothing.
        std::weak_ptr<HouseAd> self = weak_from_this();
        card.onClosed = [self](bool) {
            if (auto ad = self.lock(); ad && ad->state_ == State::Shown) {
                ad->state_ = State::Done;
                Fire(ad->handlers_.closed);
            }
        };
        card.onClicked = [self] {
            if (auto ad = self.lock()) Fire(ad->handlers_.clicked);
        };
        Later(0, [](HouseAd& ad, HouseAds&) { Fire(ad.handlers_.impression); });
    }

    void Dispose() override {
        state_ = State::Done;
        // Handlers and the card's onClosed are cleared before the card is closed, so disposing of
        // a shown ad raises no closed event.
        handlers_ = {};
        if (card_) {
            card_->onClosed = nullptr;
            card_->Close();
        }
    }

    // The card of this ad, while it is on the screen.
    HouseAdCard* card() const { return card_.Get(); }

  private:
    enum class State { Idle, Loading, Loaded, Shown, Done };

    // Through a copy: a handler may dispose of the ad, and with it the handlers.
    template <class Handler, class... Args>
    static void Fire(const Handler& handler, const Args&... args) {
        Handler copy = handler;
        if (copy) copy(args...);
    }

    // An event of this ad, dropped if the ad or its network has gone by then.
    void Later(float delay, void (*event)(HouseAd&, HouseAds&)) {
        std::weak_ptr<HouseAd> self = weak_from_this();
        engine::Ref<HouseAds> network(network_);
        network_->Later(delay, [self, network, event] {
            if (auto ad = self.lock(); ad && network) event(*ad, *network.Get());
        });
    }

    // A plain pointer: Load and Show need the network to be alive, while queued events check a Ref
    // instead.
    HouseAds* network_;
    AdFormat format_;
    State state_ = State::Idle;
    Handlers handlers_;
    engine::Ref<HouseAdCard> card_;
};

void HouseAds::OnSingletonAwake() {
    auto& canvas = gameObject().AddComponent<engine::Canvas>();
    canvas.sortingOrder = kCanvasOrder;
    LoadResultVideo();
}

std::shared_ptr<AdObject> HouseAds::MakeAd(AdFormat format, const std::string&) {
    // The ad must be owned by a shared_ptr, because weak_from_this would otherwise be empty and
    // its queued events would be dropped.
    return std::make_shared<HouseAd>(*this, format);
}

bool HouseAds::IsReady(const std::string&) {
    // After a failed load the pointer is null; this query starts a new load and returns false, and
    // a later one can succeed.
    if (!resultVideo_) LoadResultVideo();
    return resultVideoReady_;
}

void HouseAds::Show(const std::string&, ResultHandler handler) {
    // Also refuses while another card is up, such as an interstitial from the other controller.
    if (!resultVideoReady_ || card_) {
        Later(0, [handler] {
            if (handler) handler(ShowResult::Failed);
        });
        return;
    }
    resultVideoReady_ = false;
    resultVideo_->Show();
    // Already the new card: a ready video is in the Loaded state, so its Show has run ShowCard,
    // which sets card_.
    HouseAdCard* card = card_.Get();
    std::shared_ptr<AdObject> shown = resultVideo_;
    // Replaces the callback HouseAd::Show just set, so the ad's own closed handler does not run
    // for this video. Capturing shown keeps the ad alive after LoadResultVideo replaces
    // resultVideo_.
    card->onClosed = [this, shown, handler](bool watchedToEnd) {
        // The next video loads while this one goes away.
        LoadResultVideo();
        if (handler) handler(watchedToEnd ? ShowResult::Finished : ShowResult::Skipped);
    };
}

void HouseAds::LoadResultVideo() {
    resultVideo_ = MakeAd(AdFormat::RewardedVideo, "");
    resultVideoReady_ = false;
    // Weak, because the handlers are stored in the ad itself and a shared pointer there would keep
    // it alive forever.
    std::weak_ptr<AdObject> video = resultVideo_;
    AdObject::Handlers handlers;
    handlers.loaded = [this, video] {
        // Ignores a late event from a video that has since been replaced.
        if (video.lock() == resultVideo_) resultVideoReady_ = true;
    };
    // Dropped, so the next readiness query asks again.
    handlers.failed = [this, video](const std::string&) {
        if (video.lock() == resultVideo_) resultVideo_.reset();
    };
    resultVideo_->SetHandlers(std::move(handlers));
    resultVideo_->Load();
}

HouseAdCard* HouseAds::card() const {
    return card_.Get();
}

const char* HouseAds::NameOf(AdFormat format) {
    return format == AdFormat::Interstitial ? "interstitial" : "rewardedVideo";
}

void HouseAds::Update() {
    const double now = engine().time().unscaledTime;
    // Events may queue more; those wait for the next frame.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // The small margin keeps rounding from delaying an event by a frame.
        if (it->due <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Runs in the order queued, not by due time, and only after the loop above, since an event
    // that calls Later would invalidate its iterator.
    for (Pending& event : due) event.event();
}

void HouseAds::Later(float delay, std::function<void()> event) {
    pending_.push_back({engine().time().unscaledTime + delay, std::move(event)});
}

bool HouseAds::Fills() {
    // No draw at a full fill rate, so the game's other random choices stay as they are.
    if (config.fillRate >= 1) return true;
    // A rate of 0 fails every load; 0.25 fills about one in four.
    return engine().random().Value01() < config.fillRate;
}

HouseAdCard& HouseAds::ShowCard(AdFormat format) {
    // Each format counts separately: an interstitial, a video and another interstitial show skins,
    // tipReverseFood and toolkits.
    const HouseAdCard::Content& content =
        format == AdFormat::Interstitial ? HouseAdCard::InterstitialContent(interstitialsShown_++)
                                         : HouseAdCard::VideoContent(videosShown_++);
    engine::GameObject& object =
        scene().Instantiate(HouseAdCard::Template(format, content), &gameObject());
    HouseAdCard& card = *object.GetComponent<HouseAdCard>();
    card_ = &card;
    shownAds_.push_back({format, content.feature});
    engine::Log::Info(std::string("House ad shown: ") + NameOf(format) + " " + content.feature);
    return card;
}

}  // namespace taptail
