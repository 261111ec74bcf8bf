/*
 * Takes GameManager through a level's flow: opening, lost lives, reset, completion, and the
 * sounds, ads, reports and saved data that go with them. ReduceLife stops the snake; a normal
 * level ends there, while survival play waits for a tap or ResetGame to restore the board, and
 * OnMapCompleted closes a level that was won. Many tests set the flags in Common by hand and call
 * the manager directly, then let frames pass for what it does over time. UserData, FaceBookAds,
 * MapManager and SoundManager are shared instances reached through Instance(), so their state lies
 * outside the board.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/clock/ClockRegistry.h"
#include "engine/log/Log.h"
#include "game/ads/Analytics.h"
#include "game/ads/FaceBookAds.h"
#include "game/board/FoodController.h"
#include "game/util/InOutSprite.h"
#include "tests/game/core/FlowTestBoard.h"
#include "tests/support/AnalyticsRecorder.h"

namespace taptail::flowtest {
namespace {

class FlowGameManagerTest : public FlowBoard {
  protected:
    // Building here gives each test a finished level. A fixture that must add objects before Build
    // derives from FlowBoard instead, as FlowPromptTest does.
    FlowGameManagerTest() { Build(); }

    // Members are initialised before the constructor's body, so the recorder is in place when
    // Build runs.
    testing::AnalyticsRecorder& analytics = testing::AnalyticsRecorder::Install();

    // For tags known to be on the board: a search that finds nothing would be dereferenced as
    // null.
    engine::GameObject& Tagged(const std::string& tag) { return *engine_.scene().FindWithTag(tag); }
    int Interstitials() const { return FaceBookAds::Instance()->interstitialsAsked(); }
    // Loses a life in survival play and lets the reset guard pass.
    void LoseAndReset() {
        manager_->ReduceLife();
        // The reset is refused shortly after a loss: 0.2 seconds are too few and 0.6 are enough,
        // as the tap test below shows.
        RunSeconds(0.6);
        manager_->ResetGame();
    }
};

TEST_F(FlowGameManagerTest, LevelStartPlacesTheSnakeAtTheStartPointAndWaitsForATap) {
    // Start point at (0, -1) facing up: head 0.3 above it, the body below.
    EXPECT_NEAR(snake_->transform().position().x, 0, 1e-5);
    // -1 + 0.3 = -0.7 for the head; the last segment lies as far on the other side, at -1.3.
    EXPECT_NEAR(snake_->transform().position().y, -0.7f, 1e-5);
    EXPECT_NEAR(engine_.scene().Find(Settings::SnakeLastSegment)->transform().position().y, -1.3f,
                1e-5);
    EXPECT_EQ(engine_.scene().FindGameObjectsWithTag(Settings::SnakeHolderTag).size(), 1u);
    EXPECT_EQ(manager_->snakeHead.Get(), &snake_->gameObject());
    EXPECT_TRUE(popups().isTapToPlayShown());
    const auto& music = SoundManager::Instance()->musicRequests();
    ASSERT_EQ(music.size(), 1u);
    // The track is drawn at random, so the test checks the range of ids and not a single one. It
    // relies on MainGame1 to MainGame4 being consecutive.
    EXPECT_GE(static_cast<int>(music[0].id), static_cast<int>(SoundID::MainGame1));
    EXPECT_LE(static_cast<int>(music[0].id), static_cast<int>(SoundID::MainGame4));
    EXPECT_EQ(manager_->starList.size(), 1u);
    EXPECT_EQ(manager_->starUIs.size(), 3u);
    EXPECT_EQ(manager_->starFragmentUIs.size(), 3u);
}

TEST_F(FlowGameManagerTest, OpeningCoverHoleOpensACrackThenGrowsAndGoes) {
    auto* cover = engine_.scene().FindObjectOfType<InOutSprite>();
    ASSERT_NE(cover, nullptr);
    // View 2.7 x 4.8: the cover is twice as large; the hole is over the head.
    EXPECT_NEAR(cover->outerSize.x, 5.4f, 1e-4);
    EXPECT_NEAR(cover->outerSize.y, 9.6f, 1e-4);
    EXPECT_NEAR(cover->innerPosition.y, -0.7f, 1e-5);
    std::vector<float> crack;
    // Goes frame by frame to catch every size in between: the crack opens in whole steps, and a
    // smooth growth would show a value such as 0.5.
    for (int frame = 0; frame < 25; ++frame) {
        engine_.Tick(kFrame);
        crack.push_back(cover->InnerSize());
    }
    for (float size : crack) EXPECT_TRUE(size == 0 || size == 1 || size == 2) << size;
    EXPECT_EQ(crack.back(), 2);
    RunSeconds(1);
    EXPECT_GT(cover->InnerSize(), 2);
    // The bound is 19.2. A hole between 2 and that size is still growing, which tells the slow
    // growth from a jump to the end.
    EXPECT_LT(cover->InnerSize(), 8 * 2.4f);
    RunSeconds(1.2);
    EXPECT_EQ(engine_.scene().FindObjectOfType<InOutSprite>(), nullptr);
}

TEST_F(FlowGameManagerTest, MissingStartAndEndPointsAreLogged) {
    engine_.scene().Destroy(Tagged(Settings::StartPointTag));
    engine_.scene().Destroy(Tagged(Settings::EndPointTag));
    // The board's own manager found both points long ago. They are removed, a frame passes, and a
    // second manager then has to search without them. The log capture starts after that frame, so
    // it holds the second manager's messages.
    engine_.Tick(kFrame);
    engine::LogCapture log;
    engine_.scene().CreateObject("Second").AddComponent<GameManager>();
    engine_.Tick(kFrame);
    EXPECT_TRUE(log.ContainsError("Cannot Find StartPoint Object"));
    EXPECT_TRUE(log.ContainsError("Cannot Find EndPoint Object"));
}

TEST_F(FlowGameManagerTest, EndPointOpensInTheFrameAfterTheFirstStar) {
    StartRun();
    // Set by hand, as if a star had been eaten. The manager notices the count in its next frame
    // and not at the assignment.
    common_->star = 1;
    EXPECT_FALSE(common_->isEndPointOpening);
    engine_.Tick(kFrame);
    EXPECT_TRUE(common_->isEndPointOpening);
    EXPECT_TRUE(endCover_->IsTriggerSet(Settings::DestroyEndPointCoverTrigger));
    // The closed and the open effect swap places, so exactly one of the two is active.
    EXPECT_FALSE(engine_.scene().Find("CloseFx"));
    EXPECT_TRUE(engine_.scene().Find("OpenFx"));
}

TEST_F(FlowGameManagerTest, InANormalLevelTheFirstLostLifeEndsIt) {
    StartRun();
    const int diedBefore = UserData::Instance().Died();
    manager_->ReduceLife();
    EXPECT_TRUE(common_->isGameOver);
    EXPECT_TRUE(common_->isCantMove);
    EXPECT_EQ(common_->life, 1);
    EXPECT_TRUE(popups().isGameOverOpen());
    EXPECT_FALSE(popups().isTapToReturnShown());
    EXPECT_EQ(CountSound(SoundID::LoseGame), 1);
    // The report carries the number of the level being played, here 3.
    EXPECT_EQ(analytics.levels.back(), (Analytics::LevelReport{3, LogLevelType::Lose}));
    // Drops the instance in memory, so the count below comes from the saved data and proves that
    // the loss was written.
    UserData::ForgetInstanceForTests();
    EXPECT_EQ(UserData::Instance().Died(), diedBefore + 1);
    // Taps after the end do nothing.
    Tap();
    RunSeconds(1);
    EXPECT_TRUE(common_->isCantMove);
    // The taps after the end must not reach the snake as turns either.
    EXPECT_EQ(Turns(), 0);
}

TEST_F(FlowGameManagerTest, OneLifeIsLostPerStop) {
    common_->isSurvivalSnake = true;
    StartRun();
    manager_->ReduceLife();
    // The second call finds the snake already stopped and is ignored: the life, the saved count
    // and the sound each stay at one. Without that, one crash reported twice would cost two lives.
    manager_->ReduceLife();
    EXPECT_EQ(common_->life, 1);
    EXPECT_EQ(UserData::Instance().Died(), 1);
    EXPECT_EQ(CountSound(SoundID::SnakeDamage), 1);
    EXPECT_FALSE(common_->isGameOver);
    EXPECT_TRUE(popups().isTapToReturnShown());
    ASSERT_TRUE(manager_->snakeGhost);
    // The ghost marks where the snake was lost, so it has to take the position before a reset
    // moves the snake away.
    EXPECT_EQ(manager_->snakeGhost->transform().position(), snake_->transform().position());
}

TEST_F(FlowGameManagerTest, SurvivalTapTooSoonAfterTheLossPlaysTheResetSoundOnly) {
    common_->isSurvivalSnake = true;
    StartRun();
    manager_->ReduceLife();
    RunSeconds(0.2);
    Tap();
    // The sound answers every tap, even one that comes too soon, so it says nothing about whether
    // the reset took place.
    EXPECT_EQ(CountSound(SoundID::ButtonChangeScene), 1);
    EXPECT_TRUE(common_->isCantMove);
    EXPECT_TRUE(popups().isTapToReturnShown());
    // 0.2 + 0.4 = 0.6 seconds after the loss, past the guard.
    RunSeconds(0.4);
    Tap();
    EXPECT_EQ(CountSound(SoundID::ButtonChangeScene), 2);
    EXPECT_FALSE(common_->isCantMove);
    EXPECT_FALSE(common_->isGameStart);
    EXPECT_TRUE(popups().isTapToPlayShown());
    EXPECT_FALSE(popups().isTapToReturnShown());
    // The tap that brought the board back must not turn the snake as well.
    EXPECT_EQ(Turns(), 0);
}

TEST_F(FlowGameManagerTest, ResetPutsTheWholeBoardBack) {
    common_->isSurvivalSnake = true;
    StartRun();
    // Play a while: grow, eat pieces, light HUD slots, open the end point.
    snake_->AddChild();
    snake_->AddChild();
    for (const std::string* tag :
         {&Settings::StarTag, &Settings::StarFragmentTag, &Settings::RockTag,
          &Settings::SmallRockTag, &Settings::HelmetTag})
        Tagged(*tag).SetActive(false);
    // Lights all the slots although one star is held, so the reset has to clear each of them and
    // not just as many as were collected.
    for (const auto& slot : manager_->starUIs)
        slot->GetComponent<engine::Image>()->sprite = manager_->starSprite;
    for (const auto& slot : manager_->starFragmentUIs)
        slot->GetComponent<engine::Image>()->enabled = true;
    // Stands for a star still on its way to the HUD. It has to go, or it would land on the board
    // that was just reset.
    engine_.scene().CreateObject("Flying").SetTag(Settings::StarEffectTag);
    common_->star = 1;
    common_->score = 10000;
    common_->isTurnRight = false;
    common_->isHaveHelmet = true;
    common_->isImmortal = true;
    engine_.clocks().Get(GameClocks::Monster)->SetLocalTimeScale(0.3f);
    // One frame lets the star count open the end point. The ASSERT makes sure there is something
    // for the reset to close.
    engine_.Tick(kFrame);
    ASSERT_TRUE(common_->isEndPointOpening);

    LoseAndReset();
    engine_.Tick(kFrame);

    EXPECT_EQ(snake_->childList.size(), 2u);
    EXPECT_EQ(snake_->lastChild->name(), Settings::SnakeLastSegment);
    EXPECT_NEAR(snake_->transform().position().y, -0.7f, 1e-5);
    for (const std::string* tag :
         {&Settings::StarTag, &Settings::StarFragmentTag, &Settings::RockTag,
          &Settings::SmallRockTag, &Settings::HelmetTag})
        EXPECT_NE(engine_.scene().FindWithTag(*tag), nullptr) << *tag;
    for (const auto& slot : manager_->starUIs)
        EXPECT_EQ(slot->GetComponent<engine::Image>()->sprite, manager_->starOutlineSprite);
    for (const auto& slot : manager_->starFragmentUIs)
        EXPECT_FALSE(slot->GetComponent<engine::Image>()->enabled);
    EXPECT_EQ(engine_.scene().FindWithTag(Settings::StarEffectTag), nullptr);
    EXPECT_TRUE(endCover_->IsTriggerSet(Settings::ResetEndPointCoverTrigger));
    EXPECT_TRUE(engine_.scene().Find("CloseFx"));
    EXPECT_FALSE(engine_.scene().Find("OpenFx"));
    EXPECT_FALSE(manager_->snakeGhost);
    EXPECT_EQ(common_->star, 0);
    EXPECT_EQ(common_->score, 0);
    EXPECT_TRUE(common_->isTurnRight);
    EXPECT_FALSE(common_->isHaveHelmet);
    EXPECT_FALSE(common_->isImmortal);
    EXPECT_FALSE(common_->isEndPointOpening);
    // The toolkit's slow-down is undone too, or the next try would start with slow monsters.
    EXPECT_EQ(engine_.clocks().Get(GameClocks::Monster)->localTimeScale(), 1);
    // Lives lost and survival stay.
    EXPECT_EQ(common_->life, 1);
    EXPECT_TRUE(common_->isSurvivalSnake);
}

TEST_F(FlowGameManagerTest, ResetBringsEatenFoodBack) {
    engine::GameObject& food = engine_.scene().CreateObject("Food");
    food.SetTag(Settings::FoodTag);
    food.transform().SetPosition({1, 1, 0});
    auto& controller = food.AddComponent<FoodController>();
    engine_.Tick(kFrame);
    // The food was made after Build, so it is entered by hand in the list that the reset goes
    // through.
    manager_->foodList = {&food};
    common_->isSurvivalSnake = true;
    StartRun();
    controller.isEaten = true;
    food.SetActive(false);
    LoseAndReset();
    // Both are needed: visible food that still counted as eaten could not be eaten again, and
    // uneaten food that stayed inactive would not be seen.
    EXPECT_FALSE(controller.isEaten);
    EXPECT_TRUE(food.activeSelf());
}

// The life bonus at completion: 2000 for every life lost since the level loaded.
struct LifeBonus {
    int livesLost;
    int bonus;
};

class FlowLifeBonusTest : public FlowGameManagerTest,
                          public ::testing::WithParamInterface<LifeBonus> {};

TEST_P(FlowLifeBonusTest, IsAddedToTheScoreAtCompletion) {
    common_->isSurvivalSnake = true;
    UserData::Instance().SetEnergy(5);
    StartRun();
    // Survival is on, so no loss ends the game, and each round costs one life.
    for (int i = 0; i < GetParam().livesLost; ++i) LoseAndReset();
    // Set after the loop, because every reset puts the stars and the score back to 0.
    common_->star = 2;
    common_->score = 30000;
    manager_->OnMapCompleted();
    EXPECT_TRUE(common_->isMapCompleted);
    // With two lives lost this is 30000 + 2 * 2000 = 34000; with none the score stays at 30000.
    // The saved entry below has to include the bonus as well.
    EXPECT_EQ(common_->score, 30000 + GetParam().bonus);
    // Completion gives one energy, 5 to 6. The repeated call further down must not give another.
    EXPECT_EQ(UserData::Instance().Energy(), 6);
    ASSERT_EQ(UserData::Instance().MapsData().size(), 1u);
    EXPECT_EQ(UserData::Instance().MapsData()[0].score(), 30000 + GetParam().bonus);
    EXPECT_EQ(UserData::Instance().MapsData()[0].star(), 2);
    EXPECT_EQ(popups().openedPopups().back(), PopupManager::PopupFinishLevel);
    EXPECT_EQ(CountSound(SoundID::WinGame), 1);

    // A second report of the same completion changes nothing.
    manager_->OnMapCompleted();
    EXPECT_EQ(common_->score, 30000 + GetParam().bonus);
    EXPECT_EQ(UserData::Instance().Energy(), 6);
}

INSTANTIATE_TEST_SUITE_P(Lives, FlowLifeBonusTest,
                         ::testing::Values(LifeBonus{0, 0}, LifeBonus{2, 4000}));

TEST_F(FlowGameManagerTest, EveryThirdLevelEndShowsAnInterstitial) {
    // Lost and won levels share one counter: two losses take it to 2, and the completion below
    // makes it 3, which shows the ad and sets it back to 0.
    manager_->OnGameOver();
    manager_->OnGameOver();
    EXPECT_EQ(Interstitials(), 0);
    EXPECT_EQ(FaceBookAds::Instance()->gameovercount, 2);
    // The next level (odd, so only the cadence counts) is completed; the
    // counter lives on in the ads controller.
    common_->isGameOver = false;
    common_->star = 1;
    manager_->OnMapCompleted();
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_EQ(FaceBookAds::Instance()->gameovercount, 0);
}

TEST_F(FlowGameManagerTest, CompletingAnEvenLevelShowsAnInterstitial) {
    // An even level shows its ad by a rule of its own, so the counter goes up to 1 as usual and is
    // not set back.
    MapManager::Instance()->currentLevelPlayed = 4;
    common_->star = 1;
    manager_->OnMapCompleted();
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_EQ(FaceBookAds::Instance()->gameovercount, 1);
}

// Survival: the fifth lost life shows an interstitial from level 10 on.
struct FifthLife {
    int level;
    int interstitials;
};

class FlowFifthLifeTest : public FlowGameManagerTest,
                          public ::testing::WithParamInterface<FifthLife> {};

TEST_P(FlowFifthLifeTest, ShowsAnInterstitialOnlyAfterLevelNine) {
    MapManager::Instance()->currentLevelPlayed = GetParam().level;
    common_->isSurvivalSnake = true;
    StartRun();
    // Four losses with their resets, then a fifth without one, since the ad belongs to the loss.
    // Levels 9 and 10 lie on either side of the limit.
    for (int i = 0; i < 4; ++i) LoseAndReset();
    EXPECT_EQ(Interstitials(), 0);
    manager_->ReduceLife();
    EXPECT_EQ(common_->life, 5);
    EXPECT_EQ(Interstitials(), GetParam().interstitials);
}

INSTANTIATE_TEST_SUITE_P(Levels, FlowFifthLifeTest,
                         ::testing::Values(FifthLife{9, 0}, FifthLife{10, 1}));

TEST_F(FlowGameManagerTest, ThreeFragmentsFlyIntoTheStarSlot) {
    for (const auto& slot : manager_->starFragmentUIs)
        slot->GetComponent<engine::Image>()->enabled = true;
    // The fragments become the first star, so the count of 1 leads them to slot 1, and slot 2 has
    // to keep its outline.
    common_->star = 1;
    manager_->CompileStarFragment();
    // The fragment slots go dark at the start of the flight, while the star slot fills when it
    // ends, within the 1.2 seconds below.
    for (const auto& slot : manager_->starFragmentUIs)
        EXPECT_FALSE(slot->GetComponent<engine::Image>()->enabled);
    EXPECT_NE(engine_.scene().Find("StarFragmentFly"), nullptr);
    RunSeconds(1.2);
    EXPECT_EQ(engine_.scene().Find("StarFragmentFly"), nullptr);
    EXPECT_EQ(engine_.scene().Find(Settings::StarUI1)->GetComponent<engine::Image>()->sprite,
              manager_->starSprite);
    EXPECT_EQ(engine_.scene().Find(Settings::StarUI2)->GetComponent<engine::Image>()->sprite,
              manager_->starOutlineSprite);
}

TEST_F(FlowGameManagerTest, FragmentsArrivingAfterAResetLeaveTheSlotsEmpty) {
    common_->star = 1;
    manager_->CompileStarFragment();
    // Does what a reset in mid-flight would do. The slot is filled by the count at landing, not at
    // take-off; otherwise a star would light up on a board that holds none.
    common_->star = 0;
    RunSeconds(1.2);
    EXPECT_EQ(engine_.scene().Find(Settings::StarUI1)->GetComponent<engine::Image>()->sprite,
              manager_->starOutlineSprite);
}

TEST_F(FlowGameManagerTest, SlowMonsterTogglesTheSnakeClock) {
    engine::LogCapture log;
    // SlowMonster acts on the snake's clock: the first call takes it from 1 to 2, and the second
    // takes it back.
    engine::GlobalClock* clock = engine_.clocks().Get(GameClocks::Snake);
    manager_->SlowMonster();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(clock->localTimeScale(), 2);
    manager_->SlowMonster();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(clock->localTimeScale(), 1);
    EXPECT_TRUE(log.Contains("ABC"));
}

// A board with its own prompt objects, hidden as authored.
class FlowPromptTest : public FlowBoard {
  protected:
    // The prompts have to exist before Build so that the level finds them when it starts. The
    // scene owns them, and the fixture keeps plain pointers.
    FlowPromptTest() {
        tapToPlay_ = &engine_.scene().CreateObject(Settings::TapToPlay);
        tapToReturn_ = &engine_.scene().CreateObject(PopupManager::TapToReturn);
        tapToReturn_->SetActive(false);
        Build();
    }

    engine::GameObject* tapToPlay_ = nullptr;
    engine::GameObject* tapToReturn_ = nullptr;
};

TEST_F(FlowPromptTest, PromptObjectsFollowTheRun) {
    EXPECT_TRUE(tapToPlay_->activeSelf());
    Tap();
    EXPECT_FALSE(tapToPlay_->activeSelf());
    common_->isSurvivalSnake = true;
    manager_->ReduceLife();
    EXPECT_TRUE(tapToReturn_->activeSelf());
    // Waits out the reset guard, or the tap would leave the return prompt standing. The tap that
    // counts swaps the two prompts.
    RunSeconds(0.6);
    Tap();
    EXPECT_FALSE(tapToReturn_->activeSelf());
    EXPECT_TRUE(tapToPlay_->activeSelf());
}

TEST_F(FlowGameManagerTest, MusicComesFromTheGivenTracksOnly) {
    SoundManager& sound = *SoundManager::Instance();
    engine::LogCapture log;
    // An empty list is refused with false and an error in the log, so no track is drawn from
    // nothing.
    EXPECT_FALSE(sound.PlayRandomMusic({}));
    EXPECT_TRUE(log.ContainsError("PlayRandomMusic: no music to choose from"));
    // Coin is a sound effect, and asking for it as music is refused.
    EXPECT_FALSE(sound.PlayMusic(SoundID::Coin));
    sound.isMusicEnabled = false;
    // Music that is switched off is not a failure: the request returns true and is recorded, but
    // marked as not audible.
    EXPECT_TRUE(sound.PlayRandomMusic({SoundID::MainGame3}));
    EXPECT_EQ(sound.musicRequests().back().id, SoundID::MainGame3);
    EXPECT_FALSE(sound.musicRequests().back().audible);
}

}  // namespace
}  // namespace taptail::flowtest
