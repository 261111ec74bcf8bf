/*
 * Shows the result of a finished level and plays the count of the food and scoin. When the popup
 * becomes active it settles the stars and the chapter, then starts one timed sequence whose
 * callbacks write foodNum, which Update copies to the label once the map is completed. The end of
 * the sequence brings in the replay and next buttons and lets the close button work. Sharing
 * stands apart: it does not use the one-shot click guard, and signs the player in first when
 * needed.
 */
#include "game/screens/PopupFinishLevelController.h"

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Common.h"
#include "game/core/Settings.h"
#include "game/online/FacebookManager.h"
#include "game/progress/Helper.h"
#include "game/progress/MapManager.h"
#include "game/progress/StatsManager.h"
#include "game/screens/FadePanel.h"
#include "game/screens/OfflineNotice.h"
#include "game/screens/StarDisplay.h"
#include "game/screens/StoreAddress.h"
#include "game/screens/StringConstrain.h"
#include "game/screens/UiSound.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

constexpr engine::Vec3 kXcoinPulseScale{1.5f, 1.5f, 1};
constexpr engine::Vec3 kFullScale{1, 1, 1};
constexpr engine::Vec3 kNoScale{0, 0, 0};

int Rounded(float value) {
    return static_cast<int>(std::lround(value));
}

int LevelPlayed() {
    MapManager* map = MapManager::Instance();
    return map ? map->currentLevelPlayed : 0;
}

}  // namespace

// Only counts above 1 take the plural: 0 and 1 give "star", 2 gives "stars".
std::string PopupFinishLevelController::ShareText(int level, int score, int stars) {
    return StringConstrain::Format(ShareMsg, {std::to_string(level), std::to_string(score),
                                              std::to_string(stars), stars > 1 ? "stars" : "star"});
}

// CheckChapter has to come before ConvertCoin, which uses the chapter it sets. The share button
// stays hidden without a store address, because BeginShare sends nothing then.
void PopupFinishLevelController::OnEnable() {
    PopupAnim::OnEnable();
    Common* common = Common::ShareInstance();
    StarDisplay::Show(starUIs.Get(), common ? common->star : 0);
    if (share) share->SetActive(!StoreAddress::Get().empty());
    CheckChapter();
    ConvertCoin();
}

void PopupFinishLevelController::Update() {
    PopupAnim::Update();
    Common* common = Common::ShareInstance();
    if (!common || !common->isMapCompleted) return;
    if (scoreValue) scoreValue->SetText(std::to_string(common->score));
    if (food) food->SetText(std::to_string(foodNum));
}

// The back key acts through here as well. Until EnableButton has run it does nothing, so the count
// is not cut short; afterwards it does the same as the next button.
void PopupFinishLevelController::OnCloseButton() {
    if (areButtonsEnabled_) NextLevelBtn();
}

// The comparisons are strict, so a level equal to Chapter2Level still belongs to chapter 1. The
// later test overrides the earlier one, which relies on Chapter3Level being the higher limit.
void PopupFinishLevelController::CheckChapter() {
    const int level = LevelPlayed();
    currentChapter = 1;
    if (level > Settings::Chapter2Level) currentChapter = 2;
    if (level > Settings::Chapter3Level) currentChapter = 3;
    const std::string& sprite =
        currentChapter == 1 ? foodChap1 : (currentChapter == 2 ? foodChap2 : foodChap3);
    if (foodIcon && !sprite.empty()) foodIcon->sprite = sprite;
    // The multiplier the scoin label counts up with.
    if (engine::GameObject* xcoin = XcoinObject())
        SceneObjectHelper::SetText(*xcoin, "x" + std::to_string(currentChapter));
}

engine::GameObject* PopupFinishLevelController::XcoinObject() {
    return SceneObjectHelper::FindInChildren(gameObject(), XcoinText);
}

// The food label rises from 0 to the amount eaten, waits, then falls back to 0 while the scoin
// label counts up. Without a Common the amount is 0, but the sequence still runs to its end and
// the buttons still appear.
void PopupFinishLevelController::ConvertCoin() {
    Common* common = Common::ShareInstance();
    const float eaten = static_cast<float>(common ? common->foodEat : 0);
    const float chapterScoin = eaten * static_cast<float>(currentChapter);
    engine::Ref<engine::GameObject> xcoin(XcoinObject());
    engine::Ref<PopupFinishLevelController> self(this);
    const engine::Object* owner = &gameObject();
    foodNum = 0;

    auto setFood = [self](float value) {
        if (self) self->foodNum = Rounded(value);
    };
    // Gains are added as they come rather than written over the balance read
    // at the start, so scoin earned elsewhere meanwhile is kept.
    auto granted = std::make_shared<int>(0);
    // The tween passes fractions, and only whole steps are handed on: at 3.4 the count is 3, at
    // 3.8 it becomes 4 and one is added. The count sits behind a shared pointer so that copies of
    // this callback work on the same total.
    auto earn = [granted](float value) {
        const int now = Rounded(value);
        if (now == *granted) return;
        if (auto* stats = StatsManager::Instance()) stats->IncreaseScoin(now - *granted);
        *granted = now;
    };
    auto showScoin = [self](float value) {
        if (self && self->scoins) self->scoins->SetText(std::to_string(Rounded(value)));
    };

    engine::TweenManager& tweens = engine().tweens();
    engine::Sequence& sequence = tweens.CreateSequence();
    sequence.AppendInterval(kFoodWait)
        .Append(tweens.Value(0, eaten, kFoodCountUp, setFood, owner).SetEase(engine::Ease::OutSine))
        .AppendInterval(kConvertWait)
        .Append(tweens.Value(eaten, 0, kConvert, setFood, owner).SetEase(engine::Ease::OutSine))
        .Join(tweens.Value(0, chapterScoin, kConvert, showScoin, owner)
                  .SetEase(engine::Ease::OutSine))
        .Join(tweens.Value(0, eaten, kConvert, earn, owner).SetEase(engine::Ease::OutSine));
    // Joined before the callback is appended, so the pulse runs beside the conversion and the
    // callback still waits for the whole group.
    if (xcoin) sequence.Join(tweens.Scale(*xcoin, kXcoinPulseScale, kXcoinPulse));
    sequence
        .AppendCallback([self, xcoin] {
            if (!self) return;
            // This tween starts outside the sequence, so it needs its own SetUpdate to run in real
            // time.
            if (xcoin)
                self->engine().tweens().Scale(*xcoin, kFullScale, kXcoinPulse).SetUpdate(true);
            self->EnableButton();
        })
        .SetUpdate(true);
}

void PopupFinishLevelController::EnableButton() {
    areButtonsEnabled_ = true;
    for (const engine::Ref<engine::GameObject>& button : {replay, next}) {
        if (!button) continue;
        // Shrunk before it is activated, so it does not flash at full size ahead of the tween.
        button->transform().SetLocalScale(kNoScale);
        button->SetActive(true);
        engine()
            .tweens()
            .Scale(*button, kFullScale, kButtonsAppear)
            .SetEase(engine::Ease::OutBack)
            .SetUpdate(true);
    }
}

// Shares the click guard with PlayAgainBtn: whichever comes first wins, and the other does nothing
// while the popup closes.
void PopupFinishLevelController::NextLevelBtn() {
    if (!ClaimButtonClick()) return;
    FadePanel::LoadThroughFade(Settings::MapSelectScene);
    DestroyPopupAnim(gameObject());
    PlayUiSound(SoundID::ButtonChangeScene);
}

void PopupFinishLevelController::PlayAgainBtn() {
    if (!ClaimButtonClick()) return;
    FadePanel::LoadThroughFade(engine().activeSceneName());
    DestroyPopupAnim(gameObject());
    PlayUiSound(SoundID::ButtonOpen);
}

void PopupFinishLevelController::ShareFB() {
    FacebookManager* social = FacebookManager::Instance();
    if (!social) return;
    if (social->IsLogin()) {
        BeginShare();
        return;
    }
    engine::Ref<PopupFinishLevelController> self(this);
    // The outcome is read from IsLogin, not from the result passed in. A sign-in that fails while
    // online ends quietly; offline it raises the notice. The popup may be gone when the reply
    // comes, so self is tested before sharing.
    social->Login([self](const FacebookManager::LoginResult&) {
        FacebookManager* signedIn = FacebookManager::Instance();
        if (self && signedIn && signedIn->IsLogin())
            self->BeginShare();
        else if (!Helper::IsOnline())
            OfflineNotice::Raise();
    });
}

void PopupFinishLevelController::BeginShare() {
    Common* common = Common::ShareInstance();
    const std::string text =
        ShareText(LevelPlayed(), common ? common->score : 0, common ? common->star : 0);
    const std::string store = StoreAddress::Get();
    if (store.empty()) return;
    if (auto* social = FacebookManager::Instance())
        social->Share(store, text, store, [](const FacebookManager::ShareResult&) {
            engine::Log::Info("Share completed!");
        });
}

}  // namespace taptail
