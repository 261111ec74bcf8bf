/*
 * Plays through the skin catalogue on a running level board: opening it, picking a skin, buying or
 * switching, closing it, and building a board with the new skin. Tests set the coins first, then
 * call Open(), which fills popup_, and then press buttons by name. Results are read from captions
 * and colours as well as from the stored record, so display and data are checked against each
 * other.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/progress/PopupChangeSkin.h"
#include "game/progress/ReSkinAnimation.h"
#include "game/progress/SkinPopupTemplates.h"
#include "support/LevelBoard.h"

namespace taptail {
namespace {

// The skin catalogue opened as the map's skin button opens it.
class SkinPopupTest : public testing::LevelBoard {
  protected:
    // Has to run before any helper that uses popup_. The frames run here give the popup time to
    // open before it is looked up and pressed.
    void Open() {
        SharedScreens::Ensure(engine_);
        popups().OpenPopupChangeSkin();
        RunSeconds(0.7);
        popup_ = popups().popupObject(Settings::PopupChangeSkin)->GetComponent<PopupChangeSkin>();
    }
    std::string Action() { return TextOf(SkinPopupTemplates::kSelectButton + "/Caption"); }
    engine::Color ActionColor() { return popup_->selectBtn->color; }
    // Reaches only buttons inside the catalogue. Buttons of other popups need Click() with their
    // full path.
    void Press(const std::string& name) {
        Click(Settings::PopupChangeSkin + "/" + name);
        RunSeconds(0.1);
    }

    PopupChangeSkin* popup_ = nullptr;
};

TEST_F(SkinPopupTest, AFreshRecordHighlightsSkinZeroInUse) {
    Open();
    EXPECT_EQ(popup_->buttonList.size(), 9u);
    EXPECT_EQ(popup_->_selectedButtonIndex, 0);
    EXPECT_TRUE(popup_->buttonList[0]->isSelected);
    EXPECT_EQ(Action(), "Used");
    EXPECT_EQ(ActionColor(), PopupChangeSkin::usedColor);
    EXPECT_EQ(popup_->dau->sprite, "Snake/Skin0/dau");
    EXPECT_EQ(popup_->buttonList[8]->price, 2500);
}

TEST_F(SkinPopupTest, TooLittleScoinOffersTheShortfall) {
    // Skin3 costs 400, so 350 coins leave 50 missing. The caption shows the full price, while the
    // suggestion popup names the difference.
    SetScoin(350);
    Open();
    Press("Skin3");
    EXPECT_EQ(Action(), "400 Coins");
    EXPECT_EQ(ActionColor(), PopupChangeSkin::buyColor);
    EXPECT_TRUE(popup_->buttonList[3]->isSelected);
    EXPECT_FALSE(popup_->buttonList[0]->isSelected);
    Press(SkinPopupTemplates::kSelectButton);
    EXPECT_TRUE(Shown(Settings::PopupSuggestScoin));
    EXPECT_EQ(TextOf(Settings::PopupSuggestScoin + "/Message"),
              "You need 50 more Coins to purchase this awesome Skin. Add now!");
    // The press leads to the suggestion and takes no coins.
    EXPECT_EQ(Scoin(), 350);
}

TEST_F(SkinPopupTest, BuyingAfterTheConfirmationPaysOwnsAndSelects) {
    SetScoin(1000);
    Open();
    Press("Skin4");
    Press(SkinPopupTemplates::kSelectButton);
    ASSERT_TRUE(Shown(Settings::PopupNotificationConfirm));
    EXPECT_EQ(TextOf(Settings::PopupNotificationConfirm + "/Message"),
              "Purchase this awesome Skin for 700 Coins?");
    EXPECT_EQ(Scoin(), 1000);  // nothing before the confirmation
    Click(Settings::PopupNotificationConfirm + "/ConfirmButton");
    // 1000 minus the price of 700.
    EXPECT_EQ(Scoin(), 300);
    const UserData& record = UserData::Instance();
    // A bought skin goes to the end of the owned list and is put to use at once.
    EXPECT_EQ(record.SkinPurchasedIndexList().back(), 4);
    EXPECT_EQ(record.SelectedSkinIndex(), 4);
    EXPECT_EQ(Action(), "Used");
    EXPECT_EQ(ActionColor(), PopupChangeSkin::usedColor);

    // An owned skin not in use switches back without payment.
    Press("Skin0");
    EXPECT_EQ(Action(), "Use");
    EXPECT_EQ(ActionColor(), PopupChangeSkin::chooseColor);
    Press(SkinPopupTemplates::kSelectButton);
    EXPECT_EQ(record.SelectedSkinIndex(), 0);
    EXPECT_EQ(Action(), "Used");
    // Still 300, so switching to an owned skin cost nothing.
    EXPECT_EQ(Scoin(), 300);
}

TEST_F(SkinPopupTest, TheBackKeyClosesTheCatalogueOnce) {
    Open();
    engine_.input().InjectKey(engine::Key::Escape, true);
    // The key stays down for 0.8 s, so the frames after the press also see it held.
    RunSeconds(0.8);
    engine_.input().InjectKey(engine::Key::Escape, false);
    RunSeconds(0.1);
    EXPECT_FALSE(Shown(Settings::PopupChangeSkin));
    // The popup component is still read here, so the test relies on it outliving the closing.
    EXPECT_FALSE(popup_->buttonList[0]->isSelected);
}

TEST_F(SkinPopupTest, TheNextBoardsSnakeWearsTheSkinInUse) {
    SetScoin(2000);
    Open();
    Press("Skin6");
    Press(SkinPopupTemplates::kSelectButton);
    Click(Settings::PopupNotificationConfirm + "/ConfirmButton");
    // Stops here if the purchase failed, since the checks on the board would then mean nothing.
    ASSERT_EQ(UserData::Instance().SelectedSkinIndex(), 6);
    // The skin is checked on a board built after the purchase, not on the one that was already
    // there.
    Build();
    engine::GameObject* head = engine_.scene().Find(Settings::SnakeHead);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetComponentInChildren<ReSkinAnimation>(true)->spriteSheetName, "Skin6");
    // The last piece shows the skin's tail.
    const MySnake& snake = *head->GetComponent<MySnake>();
    const engine::GameObject& tail = *snake.childList.back()->children().front();
    EXPECT_EQ(tail.GetComponent<ReSkinAnimation>()->spriteSheetName, "Skin6");
    // The sprite name stays the same across skins; the sheet name checked above selects the skin.
    EXPECT_EQ(tail.GetComponent<engine::SpriteRenderer>()->sprite, "duoi");
}

}  // namespace
}  // namespace taptail
