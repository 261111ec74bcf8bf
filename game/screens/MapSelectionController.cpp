/*
 * Opens, decorates and animates the level map from the player record. Start locks the buttons,
 * then SettingLevelBtn reopens the earned ones, fills their stars and picks the animation that the
 * level just played calls for. The hand-over fields in MapManager steer that choice and are reset
 * on the way, so a later pass, as after BuyChapter, does not replay it. Animations run in the
 * tween manager or a routine and can outlast the map, so callbacks that touch map objects hold
 * Refs and test them first.
 */
#include "game/screens/MapSelectionController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/WaitForTween.h"
#include "game/ads/Analytics.h"
#include "game/ads/FaceBookAds.h"
#include "game/core/Settings.h"
#include "game/progress/MapManager.h"
#include "game/progress/StatsManager.h"
#include "game/progress/UserData.h"
#include "game/screens/FadePanel.h"
#include "game/screens/PopupManager.h"
#include "game/screens/ServerSignIn.h"
#include "game/screens/StringConstrain.h"
#include "game/screens/UiSound.h"
#include "game/util/NonCanvasButton.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

constexpr float kFillInterval = 0.5f;
constexpr float kImprovementPause = 1;
constexpr float kPunchSeconds = 0.5f;
constexpr float kPunchFactor = 1.5f;
constexpr float kCoinPulseSeconds = 0.2f;
constexpr float kCountSecondsPerStar = 0.2f;
constexpr engine::Vec3 kCoinPulse{0.5f, 0.5f, 0};
// Levels 1-6 fit the first screen: the map scrolls only beyond them.
constexpr int kLevelsOnFirstScreen = 6;
// Bounds the star names and the rank sounds, so a star or rank used as an index must stay within 1
// to 3.
constexpr int kMaxStars = 3;

// Holds addresses instead of copies, so the table does not depend on the Settings strings being
// constructed before it.
const std::string* const kStarNames[kMaxStars] = {&Settings::MapStar1, &Settings::MapStar2,
                                                  &Settings::MapStar3};

// Accepts null so that results of MapButtonAt can be passed on unchecked.
NonCanvasButton* ButtonOf(engine::GameObject* object) {
    return object ? object->GetComponent<NonCanvasButton>() : nullptr;
}

}  // namespace

void MapSelectionController::Start() {
    // Everything is locked first because SettingLevelBtn mainly opens buttons. A level it does not
    // reach stays locked.
    for (std::size_t i = 0; i < _mapsBtnList.size(); ++i)
        SetButtonInteractable(MapButtonAt(static_cast<int>(i)), false);
    SetButtonInteractable(unlockChapter2.Get(), false);
    SetButtonInteractable(unlockChapter3.Get(), false);
    SettingLevelBtn();
    GetFriendHightestLevel();
    ShowSurvivalButton();
}

void MapSelectionController::ShowSurvivalButton() {
    const MapManager* maps = MapManager::Instance();
    // Without a MapManager the survival button stays hidden. The best score is written either way.
    const bool open = maps && maps->CheckLevel(Settings::SurvivalOpenLevel);
    if (survivalButton) survivalButton->SetActive(open);
    if (survivalBestText)
        survivalBestText->SetText(
            StringConstrain::BestScoreFormat(UserData::Instance().BestSurvivalScore()));
}

void MapSelectionController::PlaySurvival() {
    // The flag is not cleared again, so a second tap during the fade cannot start another scene
    // load.
    if (survivalStarted_) return;
    survivalStarted_ = true;
    PlayUiSound(SoundID::ButtonChangeScene);
    FadePanel::LoadThroughFade(Settings::SurvivalScene);
}

void MapSelectionController::Update() {
    // Written every frame, so code that changes the energy, such as AddEnergy, need not refresh
    // the label.
    if (energyText) energyText->SetText(std::to_string(UserData::Instance().Energy()));
    ShowSignIn();
}

engine::GameObject* MapSelectionController::MapButtonAt(int entry) const {
    // Callers rely on this range check: they ask for the entry after the last level, or for entry
    // -1, and get null.
    if (entry < 0 || entry >= static_cast<int>(_mapsBtnList.size())) return nullptr;
    engine::GameObject* object = _mapsBtnList[static_cast<std::size_t>(entry)].Get();
    return object ? SceneObjectHelper::FindInChildren(*object, Settings::MapButton) : nullptr;
}

void MapSelectionController::SetButtonInteractable(engine::GameObject* button, bool interactable) {
    if (NonCanvasButton* touch = ButtonOf(button)) touch->SetInteractable(interactable);
}

void MapSelectionController::SetOverlayShown(const engine::Ref<engine::GameObject>& overlay,
                                             bool shown) {
    if (overlay) overlay->SetActive(shown);
}

// Takes the tap state from the overlays' visibility, so it must run after the SetOverlayShown
// calls.
void MapSelectionController::EnableShownOverlays() {
    for (const engine::Ref<engine::GameObject>* overlay : {&unlockChapter2, &unlockChapter3})
        if (*overlay) SetButtonInteractable(overlay->Get(), (*overlay)->activeSelf());
}

// Rebuilds the map's state in a fixed order: open the levels, draw stars, restore the old scroll
// position, then scroll to and unlock the next level, and last set the overlays and reset the
// hand-over. Levels count from 1 and entries from 0, so MapButtonAt(level - 1) is a level's own
// button and MapButtonAt(highest) is the one after the highest level.
void MapSelectionController::SettingLevelBtn() {
    UserData& data = UserData::Instance();
    MapManager& map = *MapManager::Instance();
    const int highest = data.HightestLevel();
    const int entries = static_cast<int>(_mapsBtnList.size());

    // With no records only level 1 opens. The return comes before the hand-over, the tutorial
    // flags and the save, so none of them is touched.
    if (data.MapsData().empty()) {
        _passedLevels = 0;
        SetButtonInteractable(MapButtonAt(0), true);
        SetOverlayShown(unlockChapter3, false);
        EnableShownOverlays();
        return;
    }

    _passedLevels = static_cast<int>(data.MapsData().size());
    // With highest 4 this opens entries 0 to 3, which are levels 1 to 4. Level 5 is opened further
    // down, at once or after the unlock animation.
    for (int entry = 0; entry < std::min(highest, entries); ++entry)
        SetButtonInteractable(MapButtonAt(entry), true);

    int played = map.currentLevelPlayed;
    int playedStars = 0;
    for (const LevelResult& record : data.MapsData()) {
        const int level = record.level();
        engine::GameObject* button = MapButtonAt(level - 1);
        if (!button) continue;
        const int stars = record.star();
        // A newly unlocking level keeps its stars back for UnlockLevel to animate. A replay that
        // beat currentLevelStar, say 3 stars after 1, animates only the gain. Other records are
        // drawn at once, and a played value of -1 matches no record.
        if (map.isNewLevelUnlock && level == played)
            playedStars = stars;
        else if (level == played && map.currentLevelStar < stars)
            AppendStarAnim(*button, map.currentLevelStar, stars);
        else
            SetStar(*button, stars);
    }

    // No level played since launch (or the reset value): place the map at the
    // next level to play, as on a return from the highest one.
    if (played <= 0) played = highest;
    // On the first screen, or with no remembered position, the map stays where it was built.
    // Otherwise it jumps to the remembered place first, so that the tween in GoToBtn starts from
    // there and not from the initial position.
    if (played <= kLevelsOnFirstScreen || map.lastLevelPos == engine::Vec2{}) {
        map.lastLevelPos = {};
    } else if (scrollRect && mapContentPanel) {
        mapContentPanel->anchoredPosition.x = map.lastLevelPos.x;
        scrollRect->SetScroll(map.lastLevelPos.y);
    }

    // No entry follows the highest level here, so there is nothing to unlock and the map goes to
    // its last button.
    if (highest >= entries) {
        if (engine::GameObject* last = MapButtonAt(entries - 1)) GoToBtn(*last);
        if (map.isNewLevelUnlock) FinishUnlockWithoutNewLevel(MapButtonAt(played - 1), playedStars);
    } else if (map.isNewLevelUnlock) {
        // After level 7 is won, played is 7 and entry 7 is level 8, so the map scrolls to the
        // level that follows.
        if (played > kLevelsOnFirstScreen)
            if (engine::GameObject* next = MapButtonAt(played)) GoToBtn(*next);
        // The next level's button is not enabled here: UnlockLevel does that once the old level's
        // stars have filled.
        StartRoutine(
            UnlockLevel(MapButtonAt(played - 1), playedStars, MapButtonAt(highest), highest));
        // Cleared at once because the routine has its own arguments. Left set, it would start the
        // unlock again on the next pass.
        map.isNewLevelUnlock = false;
    } else {
        SetButtonInteractable(MapButtonAt(highest), true);
        if (played > kLevelsOnFirstScreen)
            if (engine::GameObject* next = MapButtonAt(played)) GoToBtn(*next);
    }

    // Chapter 2's overlay is only ever hidden here, while chapter 3's is shown or hidden. With
    // chapters starting at levels 21 and 41, the latter shows while highest is 20 to 40.
    if (highest >= Settings::Chapter2Level) SetOverlayShown(unlockChapter2, false);
    SetOverlayShown(unlockChapter3,
                    highest >= Settings::Chapter2Level - 1 && highest < Settings::Chapter3Level);
    EnableShownOverlays();
    // Besides ending the hand-over, -1 is the value that the delayed popup in UnlockLevel checks
    // for before it opens.
    map.currentLevelPlayed = -1;
    CatchUpTutorials(highest);
    data.Save();
}

void MapSelectionController::FinishUnlockWithoutNewLevel(engine::GameObject* played, int stars) {
    if (played) SetStarAnimForPassedLevel(*played, stars);
    MapManager::Instance()->isNewLevelUnlock = false;
}

void MapSelectionController::CatchUpTutorials(int highest) {
    UserData& data = UserData::Instance();
    // Takes the setter as a member pointer. The steps add up: a highest level of 6 completes the
    // entries for 3, 5 and 6. Flags are only set here, so one already complete stays so.
    const auto reached = [&data, highest](int level, void (UserData::*complete)(bool)) {
        if (highest < level) return;
        (data.*complete)(true);
        data.SetWasPlayedTutorial(true);
    };
    reached(3, &UserData::SetCompleteTutorialPhase1);
    reached(5, &UserData::SetCompleteTutorialPhase2);
    reached(6, &UserData::SetCompleteToolkitTutorial);
    reached(20, &UserData::SetCompleteTutorialPhase3);
    reached(26, &UserData::SetCompleteTutorialPhase4);
}

// Only fills stars and never empties one, so a smaller n does not undo an earlier call. With n at
// 0 the button is just enabled.
void MapSelectionController::SetStar(engine::GameObject& button, int n) {
    SetButtonInteractable(&button, true);
    for (int k = 0; k < std::min(n, kMaxStars); ++k)
        if (auto* star = SceneObjectHelper::GetComponentInChildren<engine::SpriteRenderer>(
                button, *kStarNames[k]))
            star->sprite = starUI;
}

// star picks the sprite and rank the sound, both counted from 1. When a level goes from 2 to 3
// stars, star is 3 but rank is 1, so the third star fills with the first sound. A button without
// that star gets neither effect nor sound.
void MapSelectionController::FillStar(engine::GameObject& button, int star, int rank) {
    auto* renderer = SceneObjectHelper::GetComponentInChildren<engine::SpriteRenderer>(
        button, *kStarNames[star - 1]);
    if (!renderer) return;
    renderer->sprite = starUI;
    engine::GameObject& object = renderer->gameObject();
    engine().tweens().PunchScale(object, transform().localScale() * kPunchFactor, kPunchSeconds, 0,
                                 0);
    scene().Instantiate(starMapSelectionEffect, object.transform().position(), 0);
    static constexpr SoundID kRankSounds[kMaxStars] = {SoundID::Star1, SoundID::Star2,
                                                       SoundID::Star3};
    PlayUiSound(kRankSounds[rank - 1]);
}

void MapSelectionController::AppendFill(engine::Sequence& sequence, engine::GameObject& button,
                                        int star, int rank) {
    sequence.AppendInterval(kFillInterval);
    // The Refs are tested when the wait ends, so a fill that comes due after the map or the button
    // has gone does nothing.
    sequence.AppendCallback([self = engine::Ref<MapSelectionController>(this),
                             target = engine::Ref<engine::GameObject>(button), star, rank] {
        if (self && target) self->FillStar(*target, star, rank);
    });
}

engine::Sequence& MapSelectionController::SetStarAnimForPassedLevel(engine::GameObject& button,
                                                                    int n) {
    engine::Sequence& sequence = engine().tweens().CreateSequence().SetUpdate(true);
    SetButtonInteractable(&button, true);
    // The clamp keeps the star names and sounds within their tables. With 0 stars the loop does
    // not run, so the sequence stays empty and pays nothing.
    const int stars = std::clamp(n, 0, kMaxStars);
    const engine::Ref<MapSelectionController> self(this);
    for (int k = 1; k <= stars; ++k) {
        // The pay is queued ahead of the last star's wait and so starts 0.5 s before that star
        // fills. For 3 stars, fills come at 0.5, 1.0 and 1.5 s and the count begins at 1.0 s.
        if (k == stars)
            sequence.AppendCallback([self, stars] {
                if (self) self->AddScoinAnim(stars, 0);
            });
        AppendFill(sequence, button, k, k);
    }
    return sequence;
}

// Pays only for the stars gained. From 1 to 3, star 2 fills after 1.5 s, the count for two stars
// starts, and star 3 fills at 2.0 s.
void MapSelectionController::AppendStarAnim(engine::GameObject& button, int oldStars,
                                            int newStars) {
    SetStar(button, oldStars);
    engine::Sequence& sequence = engine().tweens().CreateSequence().SetUpdate(true);
    sequence.AppendInterval(kImprovementPause);
    const engine::Ref<MapSelectionController> self(this);
    const auto scoin = [self](int stars) {
        return [self, stars] {
            if (self) self->AddScoinAnim(stars, 0);
        };
    };
    if (oldStars == 1 && newStars == 2) {
        sequence.AppendCallback(scoin(1));
        AppendFill(sequence, button, 2, 1);
    } else if (oldStars == 1 && newStars == 3) {
        AppendFill(sequence, button, 2, 1);
        sequence.AppendCallback(scoin(2));
        AppendFill(sequence, button, 3, 2);
    } else if (oldStars == 2 && newStars == 3) {
        sequence.AppendCallback(scoin(1));
        AppendFill(sequence, button, 3, 1);
    } else if (oldStars == 0) {
        // From zero stars the full animation for a passed level is nested behind the pause, and
        // brings its own pay callback.
        sequence.Append(SetStarAnimForPassedLevel(button, newStars));
    }
}

void MapSelectionController::AddScoinAnim(int amount, float delay) {
    engine::TweenManager& tweens = engine().tweens();
    // The count runs between absolute values fixed here: with 40 earned and 3 stars it goes from
    // 40 to 70 in 0.6 s.
    const int earned = UserData::Instance().EarnScoin();
    const float countSeconds = static_cast<float>(amount) * kCountSecondsPerStar;
    // The label grows, holds while the count runs, and shrinks by the same relative amount, which
    // returns it to its size. A missing label drops only the pulse, not the pay.
    if (coinText) {
        engine::GameObject& label = coinText->gameObject();
        engine::Sequence& pulse = tweens.CreateSequence();
        pulse.Append(tweens.Scale(label, kCoinPulse, kCoinPulseSeconds).SetRelative());
        pulse.AppendInterval(delay + countSeconds);
        pulse.Append(tweens.Scale(label, kCoinPulse * -1.0f, kCoinPulseSeconds).SetRelative());
    }
    tweens
        .Value(static_cast<float>(earned), static_cast<float>(earned + kScoinPerStar * amount),
               countSeconds,
               [](float value) {
                   // Captures nothing of the map and looks the manager up at each step, so the
                   // count can finish without the map. Rounding keeps a value such as 69.99 from
                   // being stored as 69.
                   if (auto* stats = StatsManager::Instance())
                       stats->SetEarnScoin(static_cast<int>(std::lround(value)));
               })
        .SetEase(engine::Ease::Linear)
        .SetDelay(kCoinPulseSeconds + delay);
}

// Takes its Refs by value because either button may go while the routine is suspended. The order
// is scroll, old stars, then the new button with its effect and popup.
engine::Routine MapSelectionController::UnlockLevel(engine::Ref<engine::GameObject> oldLevel,
                                                    int starOldLevel,
                                                    engine::Ref<engine::GameObject> levelBtn,
                                                    int highest) {
    // Beyond the first screen the map is scrolling at this time, so the stars wait the same second
    // that GoToBtn's tween takes.
    if (highest > kLevelsOnFirstScreen) co_await engine::WaitForSeconds{1};
    if (oldLevel) co_await engine::WaitForTween{SetStarAnimForPassedLevel(*oldLevel, starOldLevel)};
    if (!levelBtn) co_return;
    SetButtonInteractable(levelBtn.Get(), true);
    // The effect follows the highest level reached, not the one being opened: a highest equal to
    // Chapter2Level already uses the second effect.
    const engine::Prefab& effect = highest < Settings::Chapter2Level   ? chapter1UnlockPref
                                   : highest < Settings::Chapter3Level ? chapter2UnlockPref
                                                                       : chapter3UnlockPref;
    engine::Vec3 position = levelBtn->transform().position();
    position.z = 0;
    scene().Instantiate(effect, position, 0);
    engine().tweens().DelayedCall(kUnlockPopupDelay, [levelBtn] {
        // Another value means that a level has been handed over since SettingLevelBtn reset the
        // field, so the popup would come too late.
        if (MapManager::Instance()->currentLevelPlayed != -1) return;
        // Opens the level through the button's own touch handlers, so the automatic opening takes
        // the same path as a tap.
        if (NonCanvasButton* button = ButtonOf(levelBtn.Get())) {
            button->OnTouchPressed();
            button->OnTouchRelease();
        }
    });
}

void MapSelectionController::GoToBtn(engine::GameObject& btn) {
    if (!scrollRect || !mapContentPanel) {
        engine::Log::Error("The map has no scroll rectangle to move");
        return;
    }
    // With a divisor of -2 and an offset of 100, a button at y 10 gives 95: the higher the button,
    // the smaller the scroll value.
    const float target = btn.transform().position().y / goToDivisor + goToOffset;
    const float stop = scrollRect->ScrollTo(target, kScrollSeconds);
    // Stores the clamped place where the tween will stop, not the current one, so leaving in
    // mid-scroll still remembers the destination.
    MapManager::Instance()->lastLevelPos = {mapContentPanel->anchoredPosition.x, stop};
}

void MapSelectionController::UnlockChapter(int chapter) {
    const int price = Settings::UnlockChapterPrice;
    const int scoin = UserData::Instance().Scoin();
    PopupManager& popups = *PopupManager::Instance();
    // With a price of 500 and 320 scoin, the popup is told that 180 are missing. Nothing is
    // deducted before the player confirms.
    if (scoin < price) {
        popups.OpenPopupSuggestScoin(price - scoin, false, InsufficientType::UnlockMap);
        return;
    }
    popups.OpenPopupNotificationConfirm(
        StringConstrain::UnlockMapConfirmTitleFormat(chapter),
        StringConstrain::UnlockMapConfirmMsgFormat(price),
        [self = engine::Ref<MapSelectionController>(this), chapter] {
            if (self) self->BuyChapter(chapter);
        },
        nullptr);
}

// Buying records the chapter's first level and raises the highest level to it, which is what makes
// SettingLevelBtn hide the overlay. The record must therefore be updated before that call. A level
// that CheckLevel already accepts is not recorded again.
void MapSelectionController::BuyChapter(int chapter) {
    const int price = Settings::UnlockChapterPrice;
    StatsManager::Instance()->DecreaseScoin(price);
    const int target = chapter == 2 ? Settings::Chapter2Level : Settings::Chapter3Level;
    MapManager& map = *MapManager::Instance();
    if (!map.CheckLevel(target)) {
        map.FinishLevel(0, 0, target);
        UserData& data = UserData::Instance();
        // Never lower a highest level already beyond the chapter's start.
        data.SetHightestLevel(std::max(data.HightestLevel(), target));
        data.Save();
    }
    SettingLevelBtn();
    Analytics::Instance()->LogEvent(Analytics::Purchase, Analytics::PurchaseTypeChapter,
                                    "Chapter 0" + std::to_string(chapter), price);
}

void MapSelectionController::SelectLevel(int level) {
    PopupManager::Instance()->OpenPopupPlayLevel(level);
    PlayUiSound(SoundID::ButtonOpen);
}

void MapSelectionController::AddEnergy() {
    StatsManager::Instance()->IncreaseEnergy(1);
    PlayUiSound(SoundID::ButtonOpen);
}

void MapSelectionController::watchVideoCoins() {
    FaceBookAds& ads = *FaceBookAds::Instance();
    ads.adID = 1;
    ads.ShowRewardedVideo();
}

void MapSelectionController::LoginFB(std::function<void()> callback) {
    // The answer can arrive after the map has gone, in which case the progress is skipped but the
    // callback still runs.
    engine::Ref<MapSelectionController> self(this);
    ServerSignIn::Start([self, callback] {
        if (self) self->ShowSignedInProgress();
        if (callback) callback();
    });
}

void MapSelectionController::ShowScoresLeaderboard() {
    PopupManager::Instance()->OpenPopupScoreLeaderboard();
    PlayUiSound(SoundID::ButtonOpen);
}

void MapSelectionController::ShowStarsLeaderboard() {
    PopupManager::Instance()->OpenPopupStarLeaderboard();
    PlayUiSound(SoundID::ButtonOpen);
}

void MapSelectionController::OpenPopupStats() {
    PopupManager::Instance()->OpenPopupUserStats();
    PlayUiSound(SoundID::ButtonOpen);
}

void MapSelectionController::OpenPopupChangeSkin() {
    PopupManager::Instance()->OpenPopupChangeSkin();
    PlayUiSound(SoundID::ButtonOpen);
}

void MapSelectionController::OpenSetting() {
    PopupManager::Instance()->OpenPopupMapSetting();
}

void MapSelectionController::OpenPopupSuggestCoin() {
    // No shortfall is passed here, unlike in UnlockChapter, because the player opens this popup
    // without a purchase pending.
    PopupManager::Instance()->OpenPopupSuggestScoin(0, true, InsufficientType::None);
    PlayUiSound(SoundID::ButtonOpen);
}

void MapSelectionController::OpenPopupSuggestEnergy() {
    PopupManager::Instance()->OpenPopupSuggestEnergy(true);
    PlayUiSound(SoundID::ButtonOpen);
}

}  // namespace taptail
