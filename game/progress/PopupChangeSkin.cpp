/*
 * Runs the skin catalogue popup. Showing it builds the tiles once, then highlights the skin the
 * player record has in use. Tapping a tile goes through OnSkinSelected, which changes only the
 * preview, the highlight and the action button, and leaves the chosen index and its ownership in
 * _selectedButtonIndex and isPurchased. The action button reads those two in OnUsedSkin, so a
 * selection must come first; it then switches to an owned skin, or leads through a confirmation to
 * Purchase.
 */
#include "game/progress/PopupChangeSkin.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/ads/Analytics.h"
#include "game/progress/StatsManager.h"
#include "game/progress/UserData.h"
#include "game/screens/InsufficientType.h"
#include "game/screens/PopupManager.h"
#include "game/screens/StringConstrain.h"
#include "game/screens/UiSound.h"
#include "game/util/GameSprites.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

constexpr int kSkinColumns = 3;
// The grid step. Skin 5 falls in column 2 of row 1, so its tile is placed at (250, -250).
constexpr engine::Vec2 kCell{250, 250};

}  // namespace

std::string PopupChangeSkin::SkinSprite(int skin, const std::string& part) {
    return "Snake/Skin" + std::to_string(skin) + "/" + part;
}

void PopupChangeSkin::OnEnable() {
    PopupAnim::OnEnable();
    isBtnClicked = false;
}

// Stops at the first skin without a head sprite, even if later ones have art, so a tile's position
// in buttonList equals its skin number; ButtonOf depends on that.
void PopupChangeSkin::LoadSkin() {
    if (isLoadSkin) return;
    isLoadSkin = true;
    if (!content || !buttonSkinPref.valid()) return;
    for (int n = 0; n < static_cast<int>(cost.size()) && GameSprites::Exists(SkinSprite(n, "dau"));
         ++n) {
        // Three to a row, from the top-left.
        const engine::Vec2 at{(static_cast<float>(n % kSkinColumns) - 1) * kCell.x,
                              -static_cast<float>(n / kSkinColumns) * kCell.y};
        engine::GameObject& button =
            SceneObjectHelper::CreateUI(buttonSkinPref, content.Get(), at, false);
        button.SetName("Skin" + std::to_string(n));
        if (engine::GameObject* image = SceneObjectHelper::FindInChildren(button, "Image"))
            if (auto* picture = image->GetComponent<engine::Image>())
                picture->sprite = SkinSprite(n, "skin_snake");
        auto* skin = button.GetComponent<ButtonSkin>();
        // A prefab that already carries a ButtonSkin keeps it, along with its selectedBG; one
        // added here has no highlight object set.
        if (!skin) skin = &button.AddComponent<ButtonSkin>();
        skin->skinIndex = n;
        skin->price = cost[static_cast<std::size_t>(n)];
        buttonList.emplace_back(skin);
    }
    // Listeners are added in this one-time pass because a second pass would make each tap fire
    // twice. They capture a Ref that is tested before use, and a copy of the index.
    engine::Ref<PopupChangeSkin> self(this);
    for (const engine::Ref<ButtonSkin>& skin : buttonList) {
        auto* button = skin->gameObject().GetComponent<engine::Button>();
        if (!button) continue;
        const int index = skin->skinIndex;
        button->AddListener([self, index] {
            if (!self) return;
            self->OnButtonPress();
            self->OnSkinSelected(index);
        });
    }
}

void PopupChangeSkin::OnShowPopup() {
    LoadSkin();
    // Showing plays the open animation and rearms the buttons.
    gameObject().SetActive(true);
    // Must follow LoadSkin, since highlighting needs the tiles. Overwriting the index loses track
    // of the tile highlighted before, which is why OnExit clears that highlight on closing.
    _selectedButtonIndex = UserData::Instance().SelectedSkinIndex();
    OnSkinSelected(_selectedButtonIndex);
    Report("Open", 0);
}

ButtonSkin* PopupChangeSkin::ButtonOf(int skin) const {
    if (skin < 0 || skin >= static_cast<int>(buttonList.size())) return nullptr;
    return buttonList[static_cast<std::size_t>(skin)].Get();
}

void PopupChangeSkin::OnSkinSelected(int buttonIndex) {
    const int n = buttonIndex;
    // A skin lacking a sprite leaves the previous picture in the preview.
    if (dau && GameSprites::Exists(SkinSprite(n, "dau"))) dau->sprite = SkinSprite(n, "dau");
    if (GameSprites::Exists(SkinSprite(n, "than")))
        for (const engine::Ref<engine::Image>& body : {than0, than1, than2})
            if (body) body->sprite = SkinSprite(n, "than");
    const UserData& record = UserData::Instance();
    const auto& owned = record.SkinPurchasedIndexList();
    // Kept for OnUsedSkin, which trusts this flag instead of searching the list again.
    isPurchased = std::find(owned.begin(), owned.end(), n) != owned.end();
    if (isPurchased && n == record.SelectedSkinIndex())
        ShowAction(usedColor, "Used");
    else if (isPurchased)
        ShowAction(chooseColor, "Use");
    else if (n >= 0 && n < static_cast<int>(cost.size()))
        ShowAction(buyColor, std::to_string(cost[static_cast<std::size_t>(n)]) + " Coins");
    // The old highlight is cleared before the new one is set. When both are the same tile, as on
    // opening, the reverse order would leave it unhighlighted.
    if (ButtonSkin* previous = ButtonOf(_selectedButtonIndex)) previous->SetSelected(false);
    _selectedButtonIndex = n;
    if (ButtonSkin* current = ButtonOf(n)) current->SetSelected(true);
    Report("Select Skin", n);
}

void PopupChangeSkin::OnUsedSkin() {
    const int n = _selectedButtonIndex;
    if (n < 0 || n >= static_cast<int>(cost.size())) return;
    const int price = cost[static_cast<std::size_t>(n)];
    UserData& record = UserData::Instance();
    if (isPurchased) {
        record.SetSelectedSkinIndex(n);
        record.Save();
        ShowAction(usedColor, "Used");
        Report("Switch Skin", n);
        PlayUiSound(SoundID::ButtonOpen);
        return;
    }
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return;
    // This is the balance check that DecreaseScoin leaves to its callers. With 150 scoin and a
    // price of 400 the player is offered the missing 250; a balance equal to the price goes on to
    // the confirmation.
    if (record.Scoin() < price) {
        popups->OpenPopupSuggestScoin(price - record.Scoin(), false, InsufficientType::Skin);
        return;
    }
    engine::Ref<PopupChangeSkin> self(this);
    // Nothing is charged or recorded here; that waits for the callback, which carries the skin and
    // price as they were at the press.
    popups->OpenPopupNotificationConfirm(StringConstrain::SkinConfirmTitle,
                                         StringConstrain::SkinConfirmMsgFormat(price),
                                         [self, n, price] {
                                             if (self) self->Purchase(n, price);
                                         });
    Report("Buy Skin", n);
    PlayUiSound(SoundID::Wrong);
}

void PopupChangeSkin::Purchase(int skin, int price) {
    if (StatsManager* stats = StatsManager::Instance()) stats->DecreaseScoin(price);
    UserData& record = UserData::Instance();
    record.SetSelectedSkinIndex(skin);
    record.SkinPurchasedIndexList().push_back(skin);
    record.Save();
    ShowAction(usedColor, "Used");
    // Makes the next press of the action button take the owned branch instead of offering the same
    // skin for sale again.
    isPurchased = true;
    char label[32];
    // Padded to two digits, so skin 3 is reported as "Skin index 03".
    std::snprintf(label, sizeof label, "Skin index %02d", skin);
    if (Analytics* analytics = Analytics::Instance())
        analytics->LogEvent(Analytics::Purchase, Analytics::PurchaseTypeSkin, label, price);
}

void PopupChangeSkin::OnExit() {
    // Further close presses are ignored until OnEnable clears the flag at the next showing.
    if (isBtnClicked) return;
    isBtnClicked = true;
    if (ButtonSkin* current = ButtonOf(_selectedButtonIndex)) current->SetSelected(false);
    DeactivePopupAnim(gameObject());
    PlayUiSound(SoundID::ButtonClose);
}

void PopupChangeSkin::OnButtonPress() {
    PlayUiSound(SoundID::ButtonOpen);
}

void PopupChangeSkin::ShowAction(const engine::Color& color, const std::string& text) {
    if (selectBtn) selectBtn->color = color;
    if (selectBtnText) selectBtnText->SetText(text);
}

void PopupChangeSkin::Report(const std::string& label, int value) const {
    if (Analytics* analytics = Analytics::Instance())
        analytics->LogEvent(Analytics::Popup, Analytics::PopupTypeSkin, label, value);
}

}  // namespace taptail
