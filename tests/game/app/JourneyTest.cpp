/*
 * Plays whole sessions by script, from one screen to the next, and compares what happened with an
 * expected story. A test joins lines of taps, clicks, keys and scene waits into one script and
 * runs it from a named scene. The outcome that comes back holds an event list, which Story reduces
 * to short strings, and final values such as stars, Scoin and energy. The player record lives in a
 * scratch folder, so a test may write it before the run and read it again afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/app/Replay.h"
#include "game/board/LevelFiles.h"
#include "game/progress/UserData.h"
#include "game/tutorials/TutorialProgress.h"
#include "support/ScratchRecord.h"
#include "support/ScriptedRun.h"

namespace taptail {
namespace {

// The game played from its start screen as a person would, by scripts of
// taps and clicks on named buttons, headless.
class JourneyTest : public ::testing::Test {
  protected:
    // Returns the stored taps that win the level. If the file cannot be opened the text is empty,
    // so the fault shows up later as a story without the win.
    static std::string Solution(int level) {
        std::ifstream file(LevelFiles::LevelsDirectory() / "solutions" /
                           ("Level" + std::to_string(level) + ".taps"));
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static Replay::Outcome Run(const std::string& scene, const std::string& script, double linger) {
        return testing::RunScript(scene, script, linger, 120);
    }

    // The events of the kinds asked for, as "what detail" strings in order.
    static std::vector<std::string> Story(const Replay::Outcome& outcome) {
        // Events of other kinds are dropped. A popup gets its level number only when the event
        // carries one, as in "popup PopupPlayLevel 1" against plain "popup MenuGameOver".
        std::vector<std::string> story;
        for (const auto& event : outcome.events) {
            const std::string what = event["event"];
            if (what == "scene") story.push_back("scene " + event["name"].get<std::string>());
            if (what == "popup") {
                std::string line = "popup " + event["name"].get<std::string>();
                if (event.contains("level"))
                    line += " " + std::to_string(event["level"].get<int>());
                story.push_back(line);
            }
            if (what == "ad") story.push_back("ad " + event["format"].get<std::string>());
            if (what == "completed" || what == "gameOver") story.push_back(what);
        }
        return story;
    }

    static double TimeOfLast(const Replay::Outcome& outcome, const std::string& what) {
        // Each match overwrites the one before, so the last one stays. Without a match the result
        // is -1.
        double time = -1;
        for (const auto& event : outcome.events)
            if (event["event"] == what) time = event["t"];
        return time;
    }

    testing::ScratchRecord record_{"taptail-journey"};
    engine::LogCapture quiet_;
};

TEST_F(JourneyTest, APlayerPastTheTutorialWinsTheFirstLevelAndFindsTheNextOneOpen) {
    // With the tutorials marked as done, the script does not have to allow for their steps.
    TutorialProgress::CompleteAll(UserData::Instance());
    // Times start again after each scene line, which is why 0.5 is followed by 1 and 2 on the map.
    // The stored solution can thus be inserted unchanged after "scene Level1".
    const std::string script =
        "0.5\n"  // leave the start screen
        "scene MapSelect\n"
        "1 click Level1/MapButton\n"
        "2 click PopupPlayLevel/PlayButton\n"
        "scene Level1\n" +
        Solution(1) +
        // The finish popup's buttons show once the food is counted.
        "\n23 click PopupFinishLevel/NextButton\n"
        "scene MapSelect\n";
    const Replay::Outcome outcome = Run("Play", script, 4);
    // The order matters: the finish popup opens before the level is reported completed, and the
    // popup of level 2 opens on the map without any click in the script.
    EXPECT_EQ(Story(outcome),
              (std::vector<std::string>{"scene Play", "scene MapSelect", "popup PopupPlayLevel 1",
                                        "scene Level1", "popup PopupFinishLevel", "completed",
                                        "scene MapSelect", "popup PopupPlayLevel 2"}));
    EXPECT_EQ(outcome.scene, "MapSelect");
    EXPECT_EQ(outcome.highestLevel, 1);
    EXPECT_EQ(outcome.stars, 3);
    // The food counted on the finish popup, then ten for each star filled on the map.
    EXPECT_EQ(outcome.scoin, outcome.foodEat + 30);
    // The next level's popup waits for the stars to fill and then 1.5 s more.
    EXPECT_GE(TimeOfLast(outcome, "popup") - TimeOfLast(outcome, "scene"), 1.5 + 1.5);
}

TEST_F(JourneyTest, AfterAGameOverTheLevelIsReplayedOrLeftForTheMap) {
    // Turning right three times runs the snake into its own tail.
    const std::string crash = "0.5\n1\n3\n4\n";
    // The same taps crash the snake a second time, which shows that the replay button starts the
    // level afresh.
    const std::string script = crash + "7 click MenuGameOver/ReplayButton\nscene Level1\n" + crash +
                               "7 click MenuGameOver/MapButton\nscene MapSelect\n";
    const Replay::Outcome outcome = Run("Level1", script, 1);
    EXPECT_EQ(Story(outcome), (std::vector<std::string>{
                                  "scene Level1", "popup MenuGameOver", "gameOver", "scene Level1",
                                  "popup MenuGameOver", "gameOver", "scene MapSelect"}));
    EXPECT_TRUE(outcome.gameOver);
    // A lost level does not count as reached, so the record still has none.
    EXPECT_EQ(outcome.highestLevel, 0);
}

TEST_F(JourneyTest, TheBackKeyClosesTheLevelPopupOnTheMap) {
    const Replay::Outcome outcome = Run("MapSelect",
                                        "1 click Level1/MapButton\n"
                                        "2 key escape 0.5\n"
                                        "4 click Level1/MapButton\n",
                                        1);
    // The story has no entry for a popup that closes. The second opening is what shows that the
    // key closed the first one.
    EXPECT_EQ(Story(outcome), (std::vector<std::string>{"scene MapSelect", "popup PopupPlayLevel 1",
                                                        "popup PopupPlayLevel 1"}));
}

TEST_F(JourneyTest, MusicOffAnAdEveryThirdLossAVideoForEnergyAndTheStatistics) {
    // One crash is played three times below, because the interstitial comes with the third loss
    // and not with the first two.
    const std::string crash = "0.5\n1\n3\n4\n";
    const std::string script =
        "1 click SettingButton\n"
        "2 click BgmToggle\n"
        "2.5 click MenuMapSetting/Popup/CloseButton\n"
        "3.5 click Level1/MapButton\n"
        "4.5 click PopupPlayLevel/PlayButton\n"
        "scene Level1\n" +
        crash + "7 click MenuGameOver/ReplayButton\nscene Level1\n" + crash +
        "7 click MenuGameOver/ReplayButton\nscene Level1\n" + crash +
        // The third level end brings an interstitial, closable 3 s later.
        "9 click AdCloseButton\n"
        "10 click MenuGameOver/MapButton\n"
        "scene MapSelect\n"
        "1 click EnergyPlusButton\n"
        "2 click MenuSuggestEnergy/Popup/WatchVideoButton\n"
        "3 click AdCloseButton\n"
        "4 click StatsButton\n";
    // Energy to earn, and a refill clock that adds none during the run.
    std::ofstream(record_.directory() / UserData::UserDataFile)
        << R"({"_energy": 5, "_energyStartSeconds": 99999999999})";
    // The temporary stream above closes at the end of its statement, so the record is fully on
    // disk before the game reads it.
    const Replay::Outcome outcome = Run("MapSelect", script, 1);
    // The interstitial is listed before the third "gameOver", and the script must close it before
    // the map button can be used.
    EXPECT_EQ(
        Story(outcome),
        (std::vector<std::string>{
            "scene MapSelect", "popup MenuMapSetting", "popup PopupPlayLevel 1", "scene Level1",
            "popup MenuGameOver", "gameOver", "scene Level1", "popup MenuGameOver", "gameOver",
            "scene Level1", "popup MenuGameOver", "ad interstitial", "gameOver", "scene MapSelect",
            "popup MenuSuggestEnergy", "ad rewardedVideo", "popup MenuUserStats"}));
    // Entering the level and losing it three times leave the energy alone, so the 5 from the
    // record plus 1 is the whole balance.
    EXPECT_EQ(outcome.energy, 5 + 1) << "the video pays one energy unit";
    // Dropping the instance in memory makes the checks below read the saved file, so they prove
    // that the music switch and the three deaths were written.
    UserData::ForgetInstanceForTests();
    EXPECT_FALSE(UserData::Instance().BGMOn());
    EXPECT_EQ(UserData::Instance().Died(), 3);
}

}  // namespace
}  // namespace taptail
