#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/app/Replay.h"
#include "game/progress/UserData.h"
#include "support/ScratchRecord.h"
#include "support/ScriptedRun.h"

namespace taptail {
namespace {

// The tutorials played headless as a new player would, by scripts that tap
// the board and press the hint panels' buttons.
class TutorialPlayTest : public ::testing::Test {
  protected:
    static Replay::Outcome Run(const std::string& scene, const std::string& script,
                               double linger = 1) {
        return testing::RunScript(scene, script, linger, 200);
    }

    // Scenes, hints and the level's milestones, in order.
    static std::vector<std::string> Story(const Replay::Outcome& outcome) {
        std::vector<std::string> story;
        for (const auto& event : outcome.events) {
            const std::string what = event["event"];
            if (what == "scene" || what == "hint")
                story.push_back(what + " " + event["name"].get<std::string>());
            if (what == "endPointOpened" || what == "completed" || what == "lifeLost" ||
                what == "reset")
                story.push_back(what);
        }
        return story;
    }

    static int Count(const Replay::Outcome& outcome, const std::string& kind) {
        int count = 0;
        for (const auto& event : outcome.events) count += event["event"] == kind;
        return count;
    }

    testing::ScratchRecord record_{"taptail-tutorial"};
    engine::LogCapture quiet_;
};

// Tutorial1: the welcome, a hint before the food, the hint before the first
// turn; two right turns eat the rest.
const std::string kTutorial1 =
    "13\n"
    "16 click TutorialScene1Trigger1Button\n"
    "32 click TutorialScene1Trigger2Button\n"
    "37\n"
    "46\n"
    "64 click Tutorial1Next\n";

// Tutorial2: the opening panel, the reverse food's hint, the hint before
// the turn; the two reverse foods flip the side and back, so one right turn
// reaches the exit.
const std::string kTutorial2 =
    "scene Tutorial2\n"
    "4 click Tutorial2IntroButton\n"
    "6\n"
    "9.5 click Tutorial2ReverseButton\n"
    "25.5 click TutorialScene2TriggerButton\n"
    "30.5\n"
    "35 click Tutorial2Next\n"
    // A second press while the screen fades loads nothing more.
    "35.2 click Tutorial2Next\n"
    "scene MapSelect\n";

TEST_F(TutorialPlayTest, ANewPlayerGoesFromTheStartScreenThroughBothScenesToTheMap) {
    const Replay::Outcome outcome = Run("Play", "0.5\nscene Tutorial1\n" + kTutorial1 + kTutorial2);
    EXPECT_EQ(Story(outcome),
              (std::vector<std::string>{
                  "scene Play", "scene Tutorial1", "hint TutorialScene1Trigger1",
                  "hint TutorialScene1Trigger2", "hint Tutorial1Goal", "endPointOpened",
                  "hint Tutorial1End", "scene Tutorial2", "hint Tutorial2Intro",
                  "hint Tutorial2Reverse", "hint TutorialScene2Trigger", "hint Tutorial2Goal",
                  "endPointOpened", "hint Tutorial2End", "scene MapSelect"}));
    EXPECT_EQ(outcome.scene, "MapSelect");
    EXPECT_TRUE(UserData::Instance().CompleteBeginTutorial());
    // The tutorial records no level.
    EXPECT_EQ(outcome.highestLevel, 0);
}

TEST_F(TutorialPlayTest, ThePracticeSceneOpensItsExitOnceEveryReverseFoodIsEaten) {
    // The first reverse food makes the next tap turn left; the second one
    // turns taps right again, up to the exit.
    const Replay::Outcome outcome =
        Run("Tutorial3", "3\n13\n17.5\n24 click Tutorial3Next\nscene MapSelect\n");
    EXPECT_EQ(Story(outcome),
              (std::vector<std::string>{"scene Tutorial3", "hint Tutorial3Goal", "endPointOpened",
                                        "hint Tutorial3End", "scene MapSelect"}));
    EXPECT_TRUE(UserData::Instance().CompleteBeginTutorial());
}

TEST_F(TutorialPlayTest, ThePlayerWhoFinishedTheTutorialGoesStraightToTheMap) {
    UserData::Instance().SetCompleteBeginTutorial(true);
    const Replay::Outcome outcome = Run("Play", "0.5\nscene MapSelect\n");
    EXPECT_EQ(Story(outcome), (std::vector<std::string>{"scene Play", "scene MapSelect"}));
}

TEST_F(TutorialPlayTest, AHitStopsTheSnakeAndATapPutsItBackWithWhatWasEatenStillEaten) {
    // Without the turn at the top the snake runs into the wall; the next tap
    // puts it back at the start, where the food it ate is gone for good.
    const Replay::Outcome outcome = Run("Tutorial1",
                                        "13\n"
                                        "16 click TutorialScene1Trigger1Button\n"
                                        "32 click TutorialScene1Trigger2Button\n"
                                        "40\n",
                                        3);
    const std::vector<std::string> story = Story(outcome);
    const std::vector<std::string> expected = {"scene Tutorial1", "hint TutorialScene1Trigger1",
                                               "hint TutorialScene1Trigger2", "lifeLost", "reset"};
    EXPECT_EQ(story, expected);
    EXPECT_EQ(outcome.life, 2);
    EXPECT_EQ(Count(outcome, "food"), 2);
}

TEST_F(TutorialPlayTest, TheExitBeforeEverythingIsEatenStopsTheSnakeAsAHitWould) {
    // The first right turn comes a tile early, so the snake passes under the
    // top row's food and reaches the exit with it uneaten.
    const Replay::Outcome outcome = Run("Tutorial1",
                                        "13\n"
                                        "16 click TutorialScene1Trigger1Button\n"
                                        "32 click TutorialScene1Trigger2Button\n"
                                        "35.6\n"
                                        "44.6\n",
                                        2);
    const std::vector<std::string> story = Story(outcome);
    ASSERT_FALSE(story.empty());
    EXPECT_EQ(story.back(), "lifeLost");
    EXPECT_EQ(outcome.scene, "Tutorial1");
}

TEST_F(TutorialPlayTest, TheTurnHintsButtonWaitsTwoSeconds) {
    // Pressed at once the button does nothing; the snake stays stopped.
    const Replay::Outcome early = Run("Tutorial1",
                                      "13\n"
                                      "16 click TutorialScene1Trigger1Button\n"
                                      "30 click TutorialScene1Trigger2Button\n",
                                      8);
    EXPECT_EQ(Count(early, "food"), 2);
    EXPECT_NE(Story(early).back(), "lifeLost");
}

// Level1's hints for a player on the first steps, then not again.
TEST_F(TutorialPlayTest, LevelOneHintsShowOnTheFirstPlayAndNotOnAReplay) {
    const std::string firstPlay =
        "0.5\n"
        "2.5 click Level1Tutorial4Button\n"
        "11.5 click Level1Tutorial3Button\n"
        "18.7 click Level1TutorialButton\n";
    const Replay::Outcome first = Run("Level1", firstPlay);
    EXPECT_TRUE(first.completed);
    EXPECT_EQ(Story(first), (std::vector<std::string>{"scene Level1", "hint Level1Tutorial4",
                                                      "endPointOpened", "hint Level1Tutorial3",
                                                      "hint Level1Tutorial", "completed"}));
    EXPECT_TRUE(UserData::Instance().CompleteTutorialPhase1());

    const Replay::Outcome replay = Run("Level1", "0.5\n");
    EXPECT_TRUE(replay.completed);
    EXPECT_EQ(Story(replay),
              (std::vector<std::string>{"scene Level1", "endPointOpened", "completed"}));
}

TEST_F(TutorialPlayTest, AFirstCrashOnLevelThreeShowsTheDeathHintOverTheGameOverOnce) {
    // A right turn early runs the snake into the wall.
    const std::string crash = "0.5\n5\n";
    const Replay::Outcome first = Run("Level3", crash + "12 click Level3TutorialDiedButton\n", 2);
    EXPECT_EQ(Story(first), (std::vector<std::string>{"scene Level3", "hint Level3TutorialDied",
                                                      "lifeLost"}));
    EXPECT_TRUE(first.gameOver);
    EXPECT_TRUE(UserData::Instance().CompleteTutorialPhase1_2());

    const Replay::Outcome second = Run("Level3", crash, 2);
    EXPECT_EQ(Story(second), (std::vector<std::string>{"scene Level3", "lifeLost"}));
}

// The toolkit lesson: 200 scoin, then the menu, Monster Hunter and its
// confirmation, which ends the lesson.
TEST_F(TutorialPlayTest, TheToolkitLessonOnLevelSixEndsWithMonsterHunterBought) {
    const Replay::Outcome outcome = Run("Level6",
                                        "0.5\n"
                                        "7.5 click MenuButton\n"
                                        "8.5 click TOOLKIT_MONSTER_HUNTER\n"
                                        "9.5 click ConfirmButton\n"
                                        "11 click MenuButton\n",
                                        2);
    EXPECT_EQ(Story(outcome)[1], "hint Level6Tutorial");
    const UserData& record = UserData::Instance();
    EXPECT_TRUE(record.CompleteToolkitTutorial());
    EXPECT_EQ(record.EarnScoin(), 200);
    EXPECT_GT(record.UsedScoin(), 0);
    // Not offered again on the next play.
    const Replay::Outcome again = Run("Level6", "0.5\n", 2);
    for (const std::string& line : Story(again)) EXPECT_NE(line, "hint Level6Tutorial");
}

}  // namespace
// Level40 brings in diamonds: its hint stops the snake in front of the first
// one, closes its own lesson, and the board plays on to all three stars. The
// taps after the hint come later by the time the panel held the snake.
TEST_F(TutorialPlayTest, TheDiamondHintOnLevelFortyShowsOnceAndTheBoardPlaysOn) {
    const std::string route = "18.5\n27.5\n36.5\n45.5\n54.5\n59\n77\n";
    const Replay::Outcome first = Run("Level40",
                                      "0.5\n"
                                      "2.5 click Level40TutorialButton\n"
                                      "21.05\n30.05\n39.05\n48.05\n57.05\n61.55\n79.55\n");
    EXPECT_TRUE(first.completed);
    EXPECT_EQ(first.stars, 3);
    EXPECT_EQ(Story(first), (std::vector<std::string>{"scene Level40", "hint Level40Tutorial",
                                                      "endPointOpened", "completed"}));
    EXPECT_TRUE(UserData::Instance().CompleteTutorialPhase5());

    const Replay::Outcome replay = Run("Level40", "0.5\n" + route);
    EXPECT_TRUE(replay.completed);
    EXPECT_EQ(Story(replay),
              (std::vector<std::string>{"scene Level40", "endPointOpened", "completed"}));
}

}  // namespace taptail
