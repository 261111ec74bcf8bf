/*
 * Builds an ad card as a prefab and drives it by a clock of its own. The builder in Template lays
 * out the widgets, stores references to them in the component and calls Refresh once, so the card
 * is already right before its first Update. After that Update adds real time to elapsed_ and
 * Refresh derives the countdown, the bar, the picture's size and the close button from that one
 * value. Both ways of closing meet in Close, which reports through onClosed, while a tap on the
 * picture goes to onClicked.
 */
#include "game/ads/HouseAdCard.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/screens/PopupLayout.h"

namespace taptail {
namespace {

// The cards' pictures are the game's own art drawn at card size (UI/Ads),
// so they stay sharp on the large card.

constexpr engine::Vec2 kCardPanel{900, 1300};
constexpr engine::Vec2 kCardMessage{760, 300};
constexpr engine::Vec2 kTrack{700, 44};
// Shared by both formats: the interstitial puts its countdown at this height, the video its
// progress bar, with the countdown 80 units lower.
constexpr float kTrackY = -430;
constexpr float kCardSmallFont = 38;
constexpr float kHeadlineFont = 66;
constexpr float kPulse = 0.06f;  // how much the video's picture grows and shrinks

// The order here is the order of showing, since a card is picked by index modulo the array's size.
const std::array<HouseAdCard::Content, 3> kInterstitials{{
    {"skins",
     "New Look",
     "Snake skins",
     "Dress your snake for the road: new skins wait in the skin shop on the map.",
     "UI/Ads/FeatureSkins",
     {380, 380}},
    {"toolkits",
     "Be Ready",
     "Toolkits",
     "A helmet breaks one rock, a freeze stops every monster. Buy toolkits with scoin during a "
     "level.",
     "UI/Ads/FeatureToolkits",
     {380, 380}},
    {"nextChapter",
     "Coming Up",
     "The next chapter",
     "New lands wait beyond level 25. Finish the chapter, or open the next one with 1000 scoin.",
     "UI/Ads/FeatureChapter",
     {600, 190}},
}};

const std::array<HouseAdCard::Content, 3> kVideos{{
    {"tipReverseFood",
     "Snake Tip",
     "Reverse food",
     "Eating reverse food flips the side your snake turns to.",
     "UI/Ads/TipReverseFood",
     {260, 260}},
    {"tipFragments",
     "Snake Tip",
     "Star fragments",
     "Three star fragments make one more star.",
     "UI/Ads/TipStarFragment",
     {260, 260}},
    {"tipTussock",
     "Snake Tip",
     "Tussocks",
     "A tussock hides your snake until your next tap.",
     "UI/Ads/TipTussock",
     {260, 260}},
}};

engine::Text& SmallLabel(engine::GameObject& panel, const std::string& name, float y,
                         const std::string& text) {
    return PopupLayout::Label(panel, name, {0, y}, {760, 60}, kCardSmallFont, text);
}

}  // namespace

// Wraps round, so a running count of shown cards can be passed as it is: index 4 gives 4 % 3 = 1,
// the toolkits card. The cast to an unsigned type keeps a negative index from producing a negative
// subscript.
const HouseAdCard::Content& HouseAdCard::InterstitialContent(int index) {
    return kInterstitials[static_cast<std::size_t>(index) % kInterstitials.size()];
}

const HouseAdCard::Content& HouseAdCard::VideoContent(int index) {
    return kVideos[static_cast<std::size_t>(index) % kVideos.size()];
}

engine::Prefab HouseAdCard::Template(AdFormat format, const Content& content) {
    // Format and content are captured by value, so the prefab can be instantiated after the
    // caller's own content is gone.
    return {"HouseAd", [format, content](engine::GameObject& root) {
                engine::GameObject& panel = PopupLayout::Frame(root, kCardPanel, content.title);
                auto& card = root.AddComponent<HouseAdCard>();
                // Must be set before the Refresh at the end, which branches on it; the member's
                // default is Interstitial.
                card.format = format;
                SmallLabel(panel, "Sponsor", 500, "A word from Taptail");
                // Kept for both formats, but only the video's branch of Refresh animates it.
                card.art =
                    PopupLayout::Wire(PopupLayout::PictureButton(panel, "Art", content.sprite,
                                                                 {0, 230}, content.spriteSize),
                                      card, &HouseAdCard::Click)
                        .gameObject();
                PopupLayout::Label(panel, "Headline", {0, -10}, {760, 90}, kHeadlineFont,
                                   content.headline);
                PopupLayout::Label(panel, "Message", {0, -215}, kCardMessage,
                                   PopupLayout::kBodyFontSize, content.message)
                    .wrap = true;
                engine::Button& close = PopupLayout::Wire(
                    PopupLayout::CloseButton(panel, kCardPanel), card, &HouseAdCard::Close);
                close.gameObject().SetName(kCloseButton);
                card.closeButton = close.gameObject();
                if (format == AdFormat::Interstitial) {
                    close.gameObject().SetActive(false);
                    card.countdown = SmallLabel(panel, kCountdown, kTrackY, "");
                } else {
                    PopupLayout::Picture(panel, "ProgressTrack", "UI/Ads/ProgressTrack",
                                         {0, kTrackY}, kTrack);
                    // Starts with no width at the track's left end, x = -350; Refresh then sets
                    // the width alone.
                    engine::Image& fill =
                        PopupLayout::Picture(panel, kProgressFill, "UI/Ads/ProgressFill",
                                             {-kTrack.x / 2, kTrackY}, {0, kTrack.y});
                    auto* rect = fill.gameObject().GetComponent<engine::RectTransform>();
                    // With the pivot on the left edge, a growing width extends the bar to the
                    // right only. A centred pivot would spread it both ways and out over the
                    // track's left end.
                    rect->pivot = {0, 0.5f};
                    card.progressFill = rect;
                    card.progressWidth_ = kTrack.x;
                    card.countdown = SmallLabel(panel, kCountdown, kTrackY - 80, "");
                }
                card.Refresh();
            }};
}

// The clock must advance before Refresh, so that the close button tested below matches this
// frame's time. A video's button is never hidden, so its back key works from the start.
void HouseAdCard::Update() {
    elapsed_ += engine().time().unscaledDeltaTime;
    Refresh();
    // The back key closes the card only when its close button could.
    if (closeButton && closeButton->activeSelf()) PopupAnim::Update();
}

void HouseAdCard::Refresh() {
    if (format == AdFormat::Interstitial) {
        const bool closable = elapsed_ >= kInterstitialCloseDelay;
        // Switches the button only when its state differs, which for an interstitial means once,
        // on reaching the delay.
        if (closeButton && closable != closeButton->activeSelf()) closeButton->SetActive(closable);
        // Rounding up keeps the number at 1 or more while the card is held: at 0.4 s the remaining
        // 2.6 s read as 3, at 2.5 s they read as 1.
        if (countdown)
            countdown->SetText(closable ? ""
                                        : "You can close this in " +
                                              std::to_string(static_cast<int>(
                                                  std::ceil(kInterstitialCloseDelay - elapsed_))));
        return;
    }
    // Capped at 1 because the card stays open after the video ends. At 2.5 of 5 s the bar is half
    // of 700, that is 350 wide.
    const float done = std::min(1.0f, elapsed_ / kVideoSeconds);
    if (progressFill) progressFill->sizeDelta.x = progressWidth_ * done;
    if (countdown)
        countdown->SetText(
            watchedToEnd()
                ? "Thanks for watching!"
                : std::to_string(static_cast<int>(std::ceil(kVideoSeconds - elapsed_))) + " s");
    if (art) {
        // Swings between 0.94 and 1.06 of full size, one swing taking about 1.6 s (2 pi / 4).
        const float scale = 1 + kPulse * std::sin(elapsed_ * 4);
        art->transform().SetLocalScale({scale, scale, 1});
    }
}

void HouseAdCard::OnCloseButton() {
    Close();
}

// The callback is moved out of the member before it is called, so it runs at most once. A close
// that ClaimButtonClick refuses changes nothing and reports nothing.
void HouseAdCard::Close() {
    if (!ClaimButtonClick()) return;
    DestroyPopupAnim(gameObject());
    if (auto closed = std::move(onClosed)) closed(watchedToEnd());
}

// Leaves the card open, so one card can report several clicks; closing it is a separate step.
void HouseAdCard::Click() {
    if (onClicked) onClicked();
}

}  // namespace taptail
