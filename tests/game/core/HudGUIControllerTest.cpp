/*
 * Exercises the level HUD on a built board: the scoin counter, the menu, sprinting, the settings
 * popup and the cheat buttons. Clicks, held presses and keys go in as input, and the results are
 * read from the scene, the flags in common_ and the scales of the game clocks. Opening the menu
 * stops the Root clock, yet the dim and the panel slide still run to their end. Tests set their
 * starting values before Build where the HUD must pick them up, and call StartRun where the snake
 * has to be moving.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/board/ReverseFoodController.h"
#include "game/core/HudBand.h"
#include "game/core/LevelHud.h"
#include "game/core/Settings.h"
#include "support/LevelBoard.h"

namespace taptail {
namespace {

class HudGUIController : public testing::LevelBoard {
  protected:
    int Count(const std::string& tag) {
        return static_cast<int>(engine_.scene().FindGameObjectsWithTag(tag).size());
    }
    float DimAlpha() {
        engine::GameObject* overlay = engine_.scene().FindWithTag(Settings::BGCanvasPool);
        // Gives -1 when there is no overlay, which no real alpha can be, so a missing overlay
        // differs from a fully clear one.
        return overlay ? overlay->children().front()->GetComponent<engine::Image>()->color.a : -1;
    }
    float PanelY() {
        return toolkits_->toolkitPanel->GetComponent<engine::RectTransform>()->anchoredPosition.y;
    }
    // Runs one frame per change, so a press and its release are seen in separate frames.
    void Key(engine::Key key, bool down) {
        engine_.input().InjectKey(key, down);
        engine_.RunFrames(1, kFrame);
    }
};

TEST_F(HudGUIController, TheScoinCounterAndTheMenuSitInTheirPlacesOfTheBand) {
    SetScoin(75);
    Build();
    EXPECT_EQ(TextOf(GUIController::ScoinTextName), "75");
    SetScoin(80);
    // One frame is enough for the counter to follow a changed balance.
    RunSeconds(kFrame);
    EXPECT_EQ(TextOf(GUIController::ScoinTextName), "80");
    const auto centre = [this](const std::string& name) {
        return Find(name)->GetComponent<engine::RectTransform>()->ScreenRect().center();
    };
    EXPECT_NEAR(centre(GUIController::MenuButtonName).x, HudBand::kMenuButtonSlot.x, 1);
    EXPECT_NEAR(centre(GUIController::MenuButtonName).y, HudBand::kMenuButtonSlot.y, 1);
    EXPECT_NEAR(centre(GUIController::ScoinTextName).y, HudBand::kScoinSlot.y, 1);
    const engine::UiRect scoin =
        Find(GUIController::ScoinTextName)->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_LE(scoin.max.x, 540);  // on the screen
    // The counter's left edge must lie beyond the right edge of the third star, which is its
    // centre plus half its size.
    EXPECT_GT(scoin.min.x, HudBand::kStarSlots[2].x + HudBand::kStarSize / 2);
}

TEST_F(HudGUIController, TheMenuPausesDimsMarksAndSlidesThePanelInThenUndoesIt) {
    Build();
    StartRun();
    // Taken before the menu opens, as the panel's travel is checked against it: up by one full
    // reference height, then back to exactly this value.
    const float hiddenY = PanelY();
    Click(GUIController::MenuButtonName);
    EXPECT_TRUE(hud_->isMenuShowed);
    EXPECT_TRUE(common_->isGamePause);
    EXPECT_EQ(Scale(GameClocks::Root), 0);
    EXPECT_EQ(engine_.clocks().Get(GameClocks::Monster)->timeScale(), 0);
    // Long enough for the fade and the slide to finish, so the final values can be compared
    // exactly.
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(DimAlpha(), GUIController::kDimAlpha);
    EXPECT_EQ(Count(Settings::StarHighlightPool), 2);
    EXPECT_EQ(Count(Settings::StarFragmentHighlightPool), 2);
    EXPECT_EQ(Count(Settings::ShieldHighlightPool), 1);
    EXPECT_EQ(Count(Settings::ReverseHighlightPool), 1);
    EXPECT_TRUE(toolkits_->isShow);
    EXPECT_FLOAT_EQ(PanelY(), hiddenY + engine::Canvas::kReferenceResolution.y);
    EXPECT_EQ(Find(GUIController::MenuButtonName)->GetComponent<engine::Image>()->sprite,
              hud_->menuClicked);

    Click(GUIController::MenuButtonName);
    EXPECT_FALSE(common_->isGamePause);
    EXPECT_EQ(Scale(GameClocks::Root), 1);
    // Markers vanish with the click itself, while the overlay stays until its fade has ended and
    // is looked for only after 0.6 s.
    EXPECT_EQ(Count(Settings::StarHighlightPool), 0);
    EXPECT_EQ(Count(Settings::ShieldHighlightPool), 0);
    RunSeconds(0.6);
    EXPECT_EQ(engine_.scene().FindWithTag(Settings::BGCanvasPool), nullptr);
    EXPECT_FLOAT_EQ(PanelY(), hiddenY);
    EXPECT_FALSE(toolkits_->isShow);
}

TEST_F(HudGUIController, EatenReverseFoodAndTakenPiecesGetNoMarker) {
    Build();
    engine_.scene()
        .FindWithTag(Settings::ReverseFoodTag)
        ->GetComponent<ReverseFoodController>()
        ->isEaten = true;
    // A piece counts as taken when its object is inactive, whereas reverse food is judged by its
    // isEaten flag. The two stars are untouched and keep their markers.
    engine_.scene().FindWithTag(Settings::HelmetTag)->SetActive(false);
    Click(GUIController::MenuButtonName);
    EXPECT_EQ(Count(Settings::ReverseHighlightPool), 0);
    EXPECT_EQ(Count(Settings::ShieldHighlightPool), 0);
    EXPECT_EQ(Count(Settings::StarHighlightPool), 2);
}

TEST_F(HudGUIController, ReopeningWhileTheDimFadesOutGivesOneOverlayFromClear) {
    Build();
    Click(GUIController::MenuButtonName);
    RunSeconds(0.6);
    Click(GUIController::MenuButtonName);
    // Stops partway through the fade-out, so the old overlay still exists when the menu opens
    // again.
    RunSeconds(0.2);
    Click(GUIController::MenuButtonName);
    // Checked before the alpha, because DimAlpha would also be below 0.1 with no overlay at all. A
    // low alpha here means the new fade starts from clear and does not continue from the old one.
    EXPECT_EQ(Count(Settings::BGCanvasPool), 1);
    EXPECT_LT(DimAlpha(), 0.1f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(DimAlpha(), GUIController::kDimAlpha);
}

TEST_F(HudGUIController, TheMenuIgnoresPressesWhileAGateTurns) {
    Build();
    common_->isGateTurning = true;
    Click(GUIController::MenuButtonName);
    EXPECT_FALSE(hud_->isMenuShowed);
    EXPECT_FALSE(common_->isGamePause);
}

TEST_F(HudGUIController, KeysOpenAndCloseTheMenuAndEscapeLeavesPopupsAlone) {
    Build();
    Key(engine::Key::P, true);
    Key(engine::Key::P, false);
    EXPECT_TRUE(hud_->isMenuShowed);
    Key(engine::Key::Escape, true);
    Key(engine::Key::Escape, false);
    EXPECT_FALSE(hud_->isMenuShowed);

    // With a popup open, P must not open the menu behind it, and Escape must not either.
    popups().OpenPopupNotification("Title", "A notice");
    Key(engine::Key::P, true);
    Key(engine::Key::P, false);
    EXPECT_FALSE(hud_->isMenuShowed);
    Key(engine::Key::Escape, true);
    Key(engine::Key::Escape, false);
    EXPECT_FALSE(hud_->isMenuShowed);
}

// ---- Sprint ------------------------------------------------------------------

TEST_F(HudGUIController, SprintIsRefusedBeforeTheFirstTapAndAfterALostLife) {
    Build();
    PressAndHold(LevelHud::kSprintButton);
    EXPECT_FALSE(common_->isHoldSprint);
    // Ends the refused press, so that the next attempt is a fresh one and isCantMove alone decides
    // it.
    Lift();
    StartRun();
    common_->isCantMove = true;
    PressAndHold(LevelHud::kSprintButton);
    EXPECT_FALSE(common_->isHoldSprint);
    EXPECT_EQ(Scale(GameClocks::Snake), 1);
}

TEST_F(HudGUIController, SprintPaysTenPerFixedStepWhileHeldAndNoneWhilePaused) {
    Build();
    StartRun();
    PressAndHold(LevelHud::kSprintButton);
    ASSERT_TRUE(common_->isHoldSprint);
    const int before = common_->score;
    const double fixedBefore = engine_.time().fixedTime;
    RunSeconds(1);
    // Counts the fixed steps that really ran from the fixed clock, because they need not match the
    // frames. Rounding absorbs floating-point error in the division; 50 steps, for example, would
    // have to pay 500.
    const int steps = static_cast<int>(
        std::lround((engine_.time().fixedTime - fixedBefore) / engine_.time().fixedDeltaTime));
    EXPECT_EQ(common_->score - before, 10 * steps);
    EXPECT_GT(Scale(GameClocks::Snake), 1.5f);  // speeding up towards 2 over 1.5 s

    hud_->PauseGame();
    const int paused = common_->score;
    RunSeconds(0.5);
    EXPECT_EQ(common_->score, paused);
    // The finger was never lifted, so the sprint carries on without a new press. One second before
    // the pause and one after it make 2 s of sprinting, past the 1.5 s the speed-up takes, so the
    // scale is exactly 2.
    hud_->ResumeGame();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Scale(GameClocks::Snake), 2);

    Lift();
    EXPECT_FALSE(common_->isHoldSprint);
    const int released = common_->score;
    RunSeconds(0.25);
    EXPECT_EQ(common_->score, released);
    // Slowing down is quicker than speeding up: halfway from 2 to 1 after 0.25 s, and back at 1 by
    // 0.55 s.
    EXPECT_NEAR(Scale(GameClocks::Snake), 1.5f, 0.05f);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Scale(GameClocks::Snake), 1);
}

TEST_F(HudGUIController, HeldShiftSprintsLikeAFinger) {
    Build();
    StartRun();
    // No release is injected until later, so the sprint has to last through the half second on the
    // key's held state.
    Key(engine::Key::Shift, true);
    EXPECT_TRUE(common_->isHoldSprint);
    RunSeconds(0.5);
    EXPECT_TRUE(common_->isHoldSprint);
    Key(engine::Key::Shift, false);
    EXPECT_FALSE(common_->isHoldSprint);
}

// ---- Settings -----------------------------------------------------------------

TEST_F(HudGUIController, TheSettingsPauseTheBoardAndLeaveTheMenusPauseInPlace) {
    Build();
    StartRun();
    // Alone, the settings pause the board until they close.
    Click(LevelHud::kSettingButton);
    EXPECT_TRUE(Shown(Settings::PopupSetting));
    EXPECT_EQ(Scale(GameClocks::Root), 0);
    RunSeconds(0.7);
    Click("MenuSetting/Popup/CloseButton");
    RunSeconds(0.6);
    EXPECT_FALSE(Shown(Settings::PopupSetting));
    EXPECT_EQ(Scale(GameClocks::Root), 1);
    EXPECT_FALSE(common_->isGamePause);

    // Over the open menu, closing them keeps the menu's pause.
    Click(GUIController::MenuButtonName);
    // The board is already paused by the menu here. Closing the settings must not restart the Root
    // clock, which stays at 0 until the menu itself is closed.
    Click(LevelHud::kSettingButton);
    RunSeconds(0.7);
    Click("MenuSetting/Popup/CloseButton");
    RunSeconds(0.6);
    EXPECT_FALSE(Shown(Settings::PopupSetting));
    EXPECT_EQ(Scale(GameClocks::Root), 0);
    EXPECT_TRUE(common_->isGamePause);
    Click(GUIController::MenuButtonName);
    EXPECT_EQ(Scale(GameClocks::Root), 1);
    EXPECT_FALSE(common_->isGamePause);
}

// ---- Cheats ------------------------------------------------------------------

TEST_F(HudGUIController, CheatsExistOnlyWithTheDeveloperFlag) {
    Build();
    EXPECT_EQ(Find(LevelHud::kAddLifeButton), nullptr);
    EXPECT_EQ(Find(LevelHud::kFinishLevelButton), nullptr);
}

TEST_F(HudGUIController, CheatButtonsAddALifeAndWinTheLevel) {
    // The flag is static and is needed only while Build creates the buttons. Clearing it straight
    // afterwards keeps the cheats out of other tests, even if a check below fails.
    LevelHud::cheatsEnabled = true;
    Build();
    LevelHud::cheatsEnabled = false;
    // Four clicks would pass 3 from any starting count of zero or more, so the result shows the
    // cap at work.
    for (int i = 0; i < 4; ++i) Click(LevelHud::kAddLifeButton);
    EXPECT_EQ(common_->life, 3);  // at most 3
    Click(LevelHud::kFinishLevelButton);
    EXPECT_TRUE(common_->isMapCompleted);
}

}  // namespace
}  // namespace taptail
