/*
 * Buys toolkits on a built level board through clicks on the menu and its popups, with simulated
 * seconds in between for popups and effects to play. A tap on a toolkit leads to a refusal notice,
 * an offer of the missing Scoin, or the confirm popup, and the charge comes with confirming. The
 * outcome is read from the Scoin balance, the flags in Common, the clock scales and the objects
 * left in the scene. The balance is set before Build, and tests of running effects start the run
 * before they buy.
 */
#include <gtest/gtest.h>

#include "game/boosters/PopupToolkitConfirm.h"
#include "game/boosters/ToolkitTemplates.h"
#include "game/core/Settings.h"
#include "game/screens/PopupNotification.h"
#include "game/screens/PopupSuggestScoin.h"
#include "support/LevelBoard.h"

namespace taptail {
namespace {

using T = ToolkitType;

class ToolkitManagerTest : public testing::LevelBoard {
  public:
    // Public so that code outside the class, such as the setUp functions in the Refusal table, can
    // reach the flags and the scene.
    Common& common() { return *common_; }
    engine::Scene& board() { return engine_.scene(); }

  protected:
    // Clicks only when the menu is closed, so it may be called in either state. The 0.6 seconds
    // pass in both cases and count towards running effects.
    void OpenMenu() {
        if (!hud_->isMenuShowed) Click(GUIController::MenuButtonName);
        RunSeconds(0.6);
    }
    // Taps the toolkit's button in the open menu.
    using LevelBoard::Tap;
    // This overload would hide LevelBoard's Tap() without the using-declaration above, and the
    // tests below need both.
    void Tap(T type) {
        OpenMenu();
        Click(NameOf(type));
    }
    void Confirm() {
        Click(Settings::PopupToolkitConfirm + "/ConfirmButton");
        RunSeconds(1.2);  // the popup closes, the menu closes, the effect plays in
    }
    // A failed ASSERT leaves this helper but not the calling test: the confirm click is skipped
    // and the test goes on with nothing bought.
    void Buy(T type) {
        Tap(type);
        ASSERT_TRUE(Shown(Settings::PopupToolkitConfirm)) << NameOf(type);
        Confirm();
    }
    std::string Message(const std::string& popup) { return TextOf(popup + "/Message"); }
    std::string Title(const std::string& popup) { return TextOf(popup + "/Title/TitleText"); }
    bool OverlayShown(const std::string& name) {
        engine::GameObject* overlay = Find(name);
        // An overlay that exists but is still scaled to 1.5 or more does not count as shown, so
        // this also tells whether it has shrunk into place.
        return overlay && overlay->transform().localScale().x < 1.5f;
    }
    // Gives null when no monster is found, which is how the hunter test sees that it is gone.
    engine::GameObject* Monster() { return engine_.scene().FindWithTag(Settings::MonsterTag); }
    int Price(T type) { return ToolkitTemplates::PriceOf(type); }
};

// One row of the refusal table. The name becomes part of the test's name, and setUp brings about
// the state that blocks the toolkit. It is a plain function pointer, so the lambdas cannot capture
// and receive the fixture as an argument.
struct Refusal {
    const char* name;
    T type;
    void (*setUp)(ToolkitManagerTest&);
    const char* title;
    const char* message;
};

class ToolkitRefusal : public ToolkitManagerTest, public ::testing::WithParamInterface<Refusal> {};

// Each precondition: the notice with its exact texts, and nothing charged.
TEST_P(ToolkitRefusal, OpensTheNoticeAndChargesNothing) {
    const Refusal& c = GetParam();
    // Plentiful, so that the precondition and not a shortage picks the popup. For Monster Hunter
    // the Scoin check comes first.
    SetScoin(1000);
    Build();
    // Has to follow Build, because it changes the flags and pieces of the finished board.
    c.setUp(*this);
    Tap(c.type);
    EXPECT_TRUE(Shown(Settings::PopupNotification));
    EXPECT_EQ(Title(Settings::PopupNotification), c.title);
    EXPECT_EQ(Message(Settings::PopupNotification), c.message);
    EXPECT_FALSE(Shown(Settings::PopupToolkitConfirm));
    EXPECT_EQ(Scoin(), 1000);
}

// Switches the pieces off without destroying them, which is enough for the toolkits to count them
// as gone.
void HideAll(ToolkitManagerTest& t, const std::string& tag) {
    for (auto* piece : t.board().FindGameObjectsWithTag(tag)) piece->SetActive(false);
}

// The last argument names each test after its row. GoogleTest wants these names unique and made of
// letters, digits and underscores, so a new row needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(
    Preconditions, ToolkitRefusal,
    ::testing::Values(Refusal{"ShieldWhileWearingOne", T::TOOLKIT_SHIELD,
                              [](ToolkitManagerTest& t) { t.common().isHaveHelmet = true; },
                              "Shield", "You already have shield."},
                      Refusal{"HunterWithNoMonsterLeft", T::TOOLKIT_MONSTER_HUNTER,
                              [](ToolkitManagerTest& t) { HideAll(t, Settings::MonsterTag); },
                              "Monster Hunter", "Don't have any Monster to kill."},
                      Refusal{"SurvivalTwice", T::TOOLKIT_SURVIVAL,
                              [](ToolkitManagerTest& t) { t.common().isSurvivalSnake = true; },
                              "Survival Snake", "You already use this."},
                      Refusal{"StarEaterWithAStarHeld", T::TOOLKIT_STAR_EATER,
                              [](ToolkitManagerTest& t) { t.common().star = 1; }, "Star Eater",
                              "Can only use if you don't have any Golden Star."},
                      Refusal{"StarEaterWithNoStarLeft", T::TOOLKIT_STAR_EATER,
                              [](ToolkitManagerTest& t) { HideAll(t, Settings::StarTag); },
                              "Star Eater", "No star left to eat on this board."},
                      Refusal{"ImmortalTwice", T::TOOLKIT_IMMORTAL_SNAKE,
                              [](ToolkitManagerTest& t) { t.common().isImmortal = true; },
                              "Immortal Snake", "You already use this."},
                      Refusal{"FragmentEaterWithFourFragments", T::TOOLKIT_STAR_FRAGMENT_EATER,
                              [](ToolkitManagerTest& t) { t.common().starfragments = 4; },
                              "Star Fragment Eater",
                              "Can only use if you don't have any Golden Star."},
                      Refusal{"FragmentEaterWithNoFragmentLeft", T::TOOLKIT_STAR_FRAGMENT_EATER,
                              [](ToolkitManagerTest& t) { HideAll(t, Settings::StarFragmentTag); },
                              "Star Fragment Eater",
                              "No star fragment left to eat on this board."}),
    [](const auto& info) { return std::string(info.param.name); });

// The other side of the FragmentEaterWithFourFragments row: three fragments pass and four are
// refused, so the limit lies exactly between them.
TEST_F(ToolkitManagerTest, TheAllowedEdgesOfThePreconditionsOpenTheConfirm) {
    SetScoin(1000);
    Build();
    common_->starfragments = 3;  // three fragments collected still allow the eater
    Tap(T::TOOLKIT_STAR_FRAGMENT_EATER);
    EXPECT_TRUE(Shown(Settings::PopupToolkitConfirm));
    EXPECT_EQ(Message(Settings::PopupToolkitConfirm),
              "Use this toolkit for " + std::to_string(Price(T::TOOLKIT_STAR_FRAGMENT_EATER)) +
                  " Coins?");
    EXPECT_EQ(Title(Settings::PopupToolkitConfirm), "Toolkit Confirm");
}

// The offer names the gap and not the price: with 10 Scoin, a price of 50 would read as 40 more
// Coins.
TEST_F(ToolkitManagerTest, TooLittleScoinOffersTheDifferenceAndOpensNoConfirm) {
    const T types[] = {T::TOOLKIT_REVERSE_FOOD, T::TOOLKIT_TIME_FREEZE, T::TOOLKIT_SURVIVAL};
    SetScoin(10);
    Build();
    for (T type : types) {
        SCOPED_TRACE(NameOf(type));
        Tap(type);
        EXPECT_TRUE(Shown(Settings::PopupSuggestScoin));
        EXPECT_EQ(Message(Settings::PopupSuggestScoin),
                  "You need " + std::to_string(Price(type) - 10) +
                      " more Coins to use this toolkit. Add now!");
        EXPECT_FALSE(Shown(Settings::PopupToolkitConfirm));
        // The same board serves all three types, so the popup has to be closed and given time to
        // go before the next tap.
        Click(Settings::PopupSuggestScoin + "/CloseButton");
        RunSeconds(0.6);
    }
    EXPECT_EQ(Scoin(), 10);
}

// Both reasons to refuse hold at once, no Scoin and no active monster, so the popup that opens
// shows which check runs first.
TEST_F(ToolkitManagerTest, MonsterHunterChecksTheScoinBeforeLookingForMonsters) {
    SetScoin(0);
    Build();
    Monster()->SetActive(false);
    Tap(T::TOOLKIT_MONSTER_HUNTER);
    EXPECT_TRUE(Shown(Settings::PopupSuggestScoin));
    EXPECT_FALSE(Shown(Settings::PopupNotification));
}

TEST_F(ToolkitManagerTest, ADoubleTapOnConfirmChargesOnceAndRunsTheEffectOnce) {
    SetScoin(500);
    Build();
    StartRun();
    Tap(T::TOOLKIT_REVERSE_FOOD);
    Click(Settings::PopupToolkitConfirm + "/ConfirmButton");
    // No time passes between the two clicks, so the second arrives before the popup has had a
    // frame to close.
    Click(Settings::PopupToolkitConfirm + "/ConfirmButton");
    RunSeconds(1.5);
    EXPECT_EQ(Scoin(), 500 - Price(T::TOOLKIT_REVERSE_FOOD));
    EXPECT_FALSE(common_->isTurnRight);  // flipped once, not back again
    // ASSERT, because the next line reads element 0.
    ASSERT_EQ(toolkits_->usedToolkits().size(), 1u);
    EXPECT_EQ(toolkits_->usedToolkits()[0].cost, Price(T::TOOLKIT_REVERSE_FOOD));
    // Confirming closed the menu and the board runs again.
    EXPECT_FALSE(hud_->isMenuShowed);
    EXPECT_FALSE(common_->isGamePause);
}

// Cancelling goes back one step only: the popup closes, while the menu and the pause that belongs
// to it remain.
TEST_F(ToolkitManagerTest, CancelClosesTheConfirmWithTheMenuStillOpen) {
    SetScoin(500);
    Build();
    Tap(T::TOOLKIT_SURVIVAL);
    Click(Settings::PopupToolkitConfirm + "/CancelButton");
    RunSeconds(0.6);
    EXPECT_FALSE(Shown(Settings::PopupToolkitConfirm));
    EXPECT_TRUE(hud_->isMenuShowed);
    EXPECT_TRUE(common_->isGamePause);
    EXPECT_EQ(Scoin(), 500);
    EXPECT_FALSE(common_->isSurvivalSnake);
}

TEST_F(ToolkitManagerTest, HelpOpensOverTheConfirmAndConfirmingAfterwardsStillBuys) {
    SetScoin(500);
    Build();
    Tap(T::TOOLKIT_SHIELD);
    Click(Settings::PopupToolkitConfirm + "/HelpButton");
    EXPECT_TRUE(Shown(Settings::PopupToolkitHelp));
    EXPECT_EQ(Title(Settings::PopupToolkitHelp), "Shield");
    // The help content is an object of its own, named after the toolkit. It has to disappear with
    // the popup, or help for another toolkit would open beside it.
    EXPECT_NE(Find("TOOLKIT_SHIELD_Help"), nullptr);
    Click("HelpCloseButton");
    RunSeconds(0.6);
    EXPECT_FALSE(Shown(Settings::PopupToolkitHelp));
    EXPECT_EQ(Find("TOOLKIT_SHIELD_Help"), nullptr);
    // The confirm stayed open beneath the help. Without it the click in Confirm would have no
    // button to hit.
    ASSERT_TRUE(Shown(Settings::PopupToolkitConfirm));
    Confirm();
    EXPECT_EQ(Scoin(), 500 - Price(T::TOOLKIT_SHIELD));
    EXPECT_TRUE(common_->isHaveHelmet);
}

TEST_F(ToolkitManagerTest, FreezeStopsTheMonstersFor20SecondsOfGameTimeEvenInTheMenu) {
    SetScoin(500);
    Build();
    StartRun();
    Buy(T::TOOLKIT_TIME_FREEZE);
    // Scale 0 already holds when Buy returns, 1.2 seconds after the confirm click.
    EXPECT_EQ(Scale(GameClocks::Monster), 0);
    RunSeconds(1);
    EXPECT_TRUE(OverlayShown(ToolkitManager::FreezeEffect));
    // Back into the menu for 20 s: the countdown runs on.
    OpenMenu();
    // From the confirm click, 1.2 + 1 + 0.6 + 19 + 0.6 = 22.4 seconds have passed when the scale
    // is read again. Had the countdown stood still in the menu, only a few of them would count and
    // the monsters would still be frozen.
    RunSeconds(19);
    Click(GUIController::MenuButtonName);
    RunSeconds(0.6);
    EXPECT_EQ(Scale(GameClocks::Monster), 1);
    // The clock returns first; the overlay gets another second to leave the scene.
    RunSeconds(1);
    EXPECT_EQ(Find(ToolkitManager::FreezeEffect), nullptr);
}

TEST_F(ToolkitManagerTest, WhicheverMonsterCountdownEndsFirstReturnsTheClockAndBothOverlays) {
    SetScoin(500);
    Build();
    StartRun();
    Buy(T::TOOLKIT_TIME_FREEZE);
    RunSeconds(5);
    Buy(T::TOOLKIT_TIME_SLOW);
    RunSeconds(0.5);
    // The later purchase takes over the clock: the scale goes from the freeze's 0 to the slow
    // value, although the freeze is still counting.
    EXPECT_FLOAT_EQ(Scale(GameClocks::Monster), Settings::TimeSlowScale);
    EXPECT_TRUE(OverlayShown(ToolkitManager::SlowEffect));
    // Since its confirm click the freeze has run 1.2 + 5 + 0.6 + 1.2 + 0.5 + 15.5 = 24 seconds,
    // and the slow 1.2 + 0.5 + 15.5 = 17.2.
    RunSeconds(15.5);  // the freeze's 20 s are over, the slow's 25 s not yet
    EXPECT_EQ(Scale(GameClocks::Monster), 1);
    EXPECT_EQ(Find(ToolkitManager::FreezeEffect), nullptr);
    EXPECT_EQ(Find(ToolkitManager::SlowEffect), nullptr);
}

TEST_F(ToolkitManagerTest, ImmortalityLastsTwentySecondsAndALostLifeEndsItAtOnce) {
    SetScoin(500);
    Build();
    StartRun();
    Buy(T::TOOLKIT_IMMORTAL_SNAKE);
    EXPECT_TRUE(common_->isImmortal);
    // With the 1.2 seconds in Confirm this is 20.2 seconds after the click and the snake is still
    // immortal, so the countdown starts a little after the click. The next 1.5 seconds bring it to
    // 21.7, past the end.
    RunSeconds(19);
    EXPECT_TRUE(common_->isImmortal);
    RunSeconds(1.5);
    EXPECT_FALSE(common_->isImmortal);

    Buy(T::TOOLKIT_IMMORTAL_SNAKE);
    // With two effects running, the reset has to end both the flag and the slowed monster clock,
    // well before either countdown is over.
    Buy(T::TOOLKIT_TIME_SLOW);
    toolkits_->ResetToolkitLife();  // what a board reset after a loss does
    EXPECT_FALSE(common_->isImmortal);
    EXPECT_EQ(Scale(GameClocks::Monster), 1);
}

TEST_F(ToolkitManagerTest, SurvivalKeepsTheRunThroughSeveralLossesWithTapToReturn) {
    SetScoin(500);
    Build();
    StartRun();
    Buy(T::TOOLKIT_SURVIVAL);
    EXPECT_TRUE(common_->isSurvivalSnake);
    for (int loss = 1; loss <= 3; ++loss) {
        SCOPED_TRACE(loss);
        RunSeconds(16);  // up to the wall
        // life counts the lives lost, so it rises with the loop.
        EXPECT_EQ(common_->life, loss);
        EXPECT_FALSE(common_->isGameOver);
        EXPECT_TRUE(popups().isTapToReturnShown());
        Tap();  // the board goes back to its start
        EXPECT_FALSE(common_->isCantMove);
        EXPECT_FALSE(common_->isGameStart);
        EXPECT_TRUE(common_->isSurvivalSnake);
        // The tap only puts the board back and leaves isGameStart false, so the next round needs a
        // new start.
        StartRun();
    }
}

TEST_F(ToolkitManagerTest, ShieldBreaksARockWithoutALossAndALossClearsIt) {
    SetScoin(500);
    // The rock is written into the map before the board is built from it, in the path of the run.
    Build([](testing::BoardsMapWriter& writer) { writer.Tile("Rock", 4, 8); });
    StartRun();
    Buy(T::TOOLKIT_SHIELD);
    RunSeconds(1);
    EXPECT_TRUE(common_->isHaveHelmet);
    RunSeconds(6);  // through the rock
    // The shield is spent in place of a life: the helmet and the rock both go, and the count of
    // lost lives stays at 0.
    EXPECT_EQ(common_->life, 0);
    EXPECT_FALSE(common_->isHaveHelmet);
    EXPECT_FALSE(engine_.scene().FindWithTag(Settings::RockTag));

    Buy(T::TOOLKIT_SHIELD);  // allowed again once the helmet broke
    // Survival keeps the crash from ending the game, so there is a reset in which the helmet can
    // be cleared.
    Buy(T::TOOLKIT_SURVIVAL);
    RunSeconds(8);  // into the wall
    ASSERT_EQ(common_->life, 1);
    Tap();
    EXPECT_FALSE(common_->isHaveHelmet);
}

TEST_F(ToolkitManagerTest, StarEaterFliesAStarToTheHud) {
    SetScoin(500);
    Build();
    StartRun();
    Buy(T::TOOLKIT_STAR_EATER);
    // The star counts at once, while its flying effect is still in the scene, so the count does
    // not wait for the flight.
    EXPECT_EQ(common_->star, 1);
    EXPECT_EQ(engine_.scene().FindGameObjectsWithTag(Settings::StarTag).size(), 1u);
    EXPECT_NE(engine_.scene().FindWithTag(Settings::StarEffectTag), nullptr);
}

TEST_F(ToolkitManagerTest, MonsterHunterStopsTheBoardAndRemovesTheMonster) {
    SetScoin(500);
    Build();
    StartRun();
    Buy(T::TOOLKIT_MONSTER_HUNTER);
    RunSeconds(0.3);
    // The root clock stands still during the hunt and has to return to 1 afterwards, or the board
    // would stay frozen once the monster is gone.
    EXPECT_EQ(Scale(GameClocks::Root), 0);
    RunSeconds(1.5);
    EXPECT_EQ(Monster(), nullptr);
    EXPECT_EQ(Scale(GameClocks::Root), 1);
}

TEST_F(ToolkitManagerTest, DuringTheToolkitTutorialOnlyConfirmActsAndItCompletesTheTutorial) {
    SetScoin(200);
    Build();
    toolkits_->StartToolkitTutorial();
    // One frame is enough for the first arrow to appear. Opening the menu then replaces it with
    // the second.
    RunSeconds(kFrame);
    EXPECT_NE(Find(GUIController::ArrowToolkitTutorialName), nullptr);
    OpenMenu();
    EXPECT_EQ(Find(GUIController::ArrowToolkitTutorialName), nullptr);
    EXPECT_NE(Find(GUIController::ArrowToolkitTutorial2Name), nullptr);
    Click(NameOf(T::TOOLKIT_MONSTER_HUNTER));
    EXPECT_EQ(Find(Settings::ToolkitTutorial), nullptr);
    EXPECT_NE(Find("TutorialToolkit"), nullptr);

    // Cancel and the back key are both tried, followed by the 0.6 seconds in which a cancelled
    // popup closes elsewhere. The confirm must still be there.
    Click(Settings::PopupToolkitConfirm + "/CancelButton");
    engine_.input().InjectKey(engine::Key::Escape, true);
    RunSeconds(0.6);
    engine_.input().InjectKey(engine::Key::Escape, false);
    RunSeconds(0.1);
    EXPECT_TRUE(Shown(Settings::PopupToolkitConfirm));

    Confirm();
    EXPECT_TRUE(UserData::Instance().CompleteToolkitTutorial());
    EXPECT_FALSE(common_->isCurrentMapTutorial);
    EXPECT_EQ(Scoin(), 200 - Price(T::TOOLKIT_MONSTER_HUNTER));
    UserData::ForgetInstanceForTests();  // read back from the file
    EXPECT_TRUE(UserData::Instance().CompleteToolkitTutorial());
}

TEST_F(ToolkitManagerTest, TheBackKeyCancelsTheConfirmOnce) {
    SetScoin(500);
    Build();
    Tap(T::TOOLKIT_REVERSE_FOOD);
    engine_.input().InjectKey(engine::Key::Escape, true);
    // The key is held for a whole second, over many frames. If the press repeated or went on to
    // the menu, the menu would close as well.
    RunSeconds(1);
    engine_.input().InjectKey(engine::Key::Escape, false);
    RunSeconds(0.1);
    EXPECT_FALSE(Shown(Settings::PopupToolkitConfirm));
    EXPECT_TRUE(hud_->isMenuShowed);  // the back key went to the popup, not the menu
    EXPECT_EQ(Scoin(), 500);
}

// The 200 matches the balance in the tutorial test: a higher price would open the Scoin offer
// there and leave the tutorial without a confirm. The lower bound of 30 holds for every toolkit
// type, so a new one must keep to it.
TEST(ToolkitPrices, MonsterHunterFitsTheTutorialsGiftAndTheCheapestOneBoardsPay) {
    EXPECT_LE(ToolkitTemplates::PriceOf(T::TOOLKIT_MONSTER_HUNTER), 200);
    for (T type : AllToolkitTypes()) EXPECT_GE(ToolkitTemplates::PriceOf(type), 30);
}

}  // namespace
}  // namespace taptail
