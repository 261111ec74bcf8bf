/*
 * Drives whole replays, either through Replay::Run with an Options value or through RunCommandLine
 * with a built argv, and checks the outcome, the error text or the exit status. Boards come from
 * BoardsMapWriter, mostly the minimal board, saved in a scratch directory, or from the shipped
 * levels. Runs share the process-wide UserData instance, so tests that replay twice forget it in
 * between. The HUD fixture at the end turns a script string into a replay with fixed settings and
 * compares coins, score and skin with the amounts the script should lead to.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "game/app/CommandLine.h"
#include "game/app/Replay.h"
#include "game/board/BoardsMapWriter.h"
#include "game/board/LevelFiles.h"
#include "game/progress/UserData.h"
#include "support/ScratchRecord.h"

namespace taptail {
namespace {

using testing::BoardsMapWriter;

// Boards written to a scratch folder, played with a scratch player record.
class ReplayTest : public ::testing::Test {
  protected:
    // The stream is a temporary that closes at the end of its statement, so the board is fully on
    // disk before the path is handed to a replay.
    std::filesystem::path Write(const BoardsMapWriter& board, const std::string& name) {
        const auto path = directory_ / name;
        std::ofstream(path) << board.Text();
        return path;
    }

    // Must stay above directory_, which is bound to this member's directory: members are
    // initialised in declaration order.
    taptail::testing::ScratchRecord record_{"taptail-replay"};
    const std::filesystem::path& directory_ = record_.directory();
};

// A board given by path is held to what validate asks, not only to what
// stops it loading: each of these loads, and each is refused with its reason.
TEST_F(ReplayTest, ABoardFileIsRefusedWithEveryProblemValidateFinds) {
    const struct {
        const char* name;
        void (*damage)(BoardsMapWriter&);
        const char* reason;
    } cases[] = {
        {"no end point",
         [](BoardsMapWriter& b) {
             // Throws away the minimal board it was given and starts from an empty writer, so that
             // an EndPoint is the piece left out.
             b = BoardsMapWriter();
             b.Tile("StartPoint", 4, 13, {BoardsMapWriter::Property("direction", "string", "Top")});
             b.Tile("Star", 4, 10);
         },
         "the board has no EndPoint"},
        {"object outside the map", [](BoardsMapWriter& b) { b.Tile("Star", 40, 2); },
         "lies outside the map"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so the damage done by one does not reach the next.
        BoardsMapWriter board = testing::MinimalBoard();
        c.damage(board);
        Replay::Options options;
        options.board = Write(board, "Level7.tmj");
        TapScript::Tap tap;
        tap.time = 0.5;
        options.taps.taps = {tap};
        engine::LogCapture quiet;
        std::string error;
        EXPECT_FALSE(Replay::Run(options, error));
        // Looks for the reason as a part of the message, which leaves room for a file name or
        // further problems around it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Taps closer together than two frames all run in the frame they fall in.
TEST_F(ReplayTest, EveryTapRunsInTheFrameItIsDueIn) {
    Replay::Options options;
    options.board = Write(testing::MinimalBoard(), "Level5.tmj");
    // Due times run from 1.00 to 1.39 in steps of 10 ms, while a frame at 60 a second lasts about
    // 16.7 ms, so some frames have two taps due. The line number i + 1 lets each event be traced
    // back to its tap.
    for (int i = 0; i < 40; ++i) {
        TapScript::Tap tap;
        tap.time = 1 + i * 0.01;
        tap.line = i + 1;
        options.taps.taps.push_back(tap);
    }
    options.maxSeconds = 3;
    engine::LogCapture quiet;
    std::string error;
    const auto outcome = Replay::Run(options, error);
    ASSERT_TRUE(outcome) << error;
    int taps = 0;
    for (const auto& event : outcome->events) {
        if (event["event"] != "tap") continue;
        ++taps;
        const double due = 1 + (event["line"].get<int>() - 1) * 0.01;
        EXPECT_GE(event["t"].get<double>(), due - 1e-3) << event.dump();
        EXPECT_LT(event["t"].get<double>(), due + 1.0 / 60 + 1e-3) << event.dump();
    }
    // The bounds above hold for events that exist; the count is what catches a tap that was
    // dropped or run twice.
    EXPECT_EQ(taps, 40);
}

TEST_F(ReplayTest, TheSameRunReplaysIdentically) {
    BoardsMapWriter board = testing::MinimalBoard();
    Replay::Options options;
    options.board = Write(board, "Level9.tmj");
    options.taps.taps.resize(2);
    options.taps.taps[0].time = 0.5;
    options.taps.taps[0].line = 1;
    options.taps.taps[1].time = 3.0;
    options.taps.taps[1].line = 2;
    options.maxSeconds = 20;
    engine::LogCapture quiet;
    std::string error;
    const auto first = Replay::Run(options, error);
    // The first run has used the shared player record. Without this the second would begin with
    // that same instance, and a difference in the results could come from the record instead of
    // the replay.
    UserData::ForgetInstanceForTests();
    const auto second = Replay::Run(options, error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_EQ(first->ToJson(), second->ToJson());
    // Two runs that recorded nothing would also compare equal, so the match counts for something
    // only if there were events.
    EXPECT_FALSE(first->events.empty());
}

TEST_F(ReplayTest, BadInputExitsWithTwo) {
    BoardsMapWriter board = testing::MinimalBoard();
    board.Tile("Teapot", 2, 2);
    const std::string unknown = Write(board, "Unknown.tmj").string();
    const std::string badTaps = (directory_ / "bad.taps").string();
    // The first line is a valid time and the second is not, so the script fails on its second line
    // while the board beside it is good.
    std::ofstream(badTaps) << "1\nlater\n";
    const std::string good = Write(testing::MinimalBoard(), "Good.tmj").string();
    struct Case {
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {{"replay", "--board", unknown}},
        {{"replay", "--board", good, "--taps", badTaps}},
        {{"replay"}},
        {{"replay", "--board", good, "--fps", "0"}},
        {{"replay", "--board", (directory_ / "missing.tmj").string()}},
        {{"replay", "--scene", "Nowhere"}},
        {{"replay", "--scene", "Play", "--level", "1"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words = {"taptail"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        // Added to every case, so that none of them falls back on another data directory.
        words.insert(words.end(), {"--data-dir", directory_.string()});
        // Holds pointers into the strings of words, so it is filled after the last insert: a
        // growing vector moves its strings and would leave the pointers dangling.
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        ::testing::internal::CaptureStderr();
        const int status = RunCommandLine(static_cast<int>(argv.size()), argv.data());
        const std::string messages = ::testing::internal::GetCapturedStderr();
        // Index 2 exists even for the bare replay case, where it is the appended --data-dir.
        EXPECT_EQ(status, 2) << words[2];
        EXPECT_FALSE(messages.empty());
    }
}

TEST_F(ReplayTest, AnUnknownClassIsNamedWithItsObject) {
    BoardsMapWriter board = testing::MinimalBoard();
    // The writer returns the id it gave the object, so the expected message follows the board and
    // needs no fixed number.
    const int id = board.Tile("Teapot", 2, 2);
    Replay::Options options;
    options.board = Write(board, "Teapot.tmj");
    std::string error;
    EXPECT_FALSE(Replay::Run(options, error));
    EXPECT_NE(error.find("object " + std::to_string(id)), std::string::npos) << error;
    EXPECT_NE(error.find("Teapot"), std::string::npos) << error;
}

TEST_F(ReplayTest, ScreenshotsAreWrittenAtTheirGameTimes) {
    Replay::Options options;
    options.board = Write(testing::MinimalBoard(), "Level3.tmj");
    options.taps.taps.resize(1);
    options.taps.taps[0].time = 0.5;
    options.taps.taps[0].line = 1;
    options.maxSeconds = 5;
    options.screenshot = directory_ / "frame.png";
    // Out of order on purpose of the check: both shots must appear whatever the order asked for.
    // With more than one time, each file name gains its time as a suffix, 2.5 giving
    // frame-2.5.png.
    options.screenshotTimes = {2.5, 1};
    engine::LogCapture quiet;
    std::string error;
    ASSERT_TRUE(Replay::Run(options, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(directory_ / "frame-1.png"));
    EXPECT_TRUE(std::filesystem::exists(directory_ / "frame-2.5.png"));

    // A single time needs no suffix to tell files apart, so the path is used as given.
    options.screenshotTimes = {2};
    EXPECT_EQ(Replay::ScreenshotPath(options, 2), directory_ / "frame.png");
    options.screenshotTimes = {6};
    // Validate returns a value when it objects to the options and an empty optional when it
    // accepts them.
    EXPECT_TRUE(Replay::Validate(options).has_value());  // after --max-seconds: never taken
    // Back within the 5 second limit, so the cleared path is the one thing left to object to.
    options.screenshotTimes = {2};
    options.screenshot.clear();
    EXPECT_TRUE(Replay::Validate(options).has_value());  // --at without --screenshot
}

TEST_F(ReplayTest, ClicksNameTheirElementOrTheLineThatFailed) {
    Replay::Options options;
    options.board = Write(testing::MinimalBoard(), "Level2.tmj");
    options.maxSeconds = 4;
    std::string error;
    engine::LogCapture quiet;
    options.taps = *TapScript::Parse("0.5 click Nowhere/Button\n", error);
    EXPECT_FALSE(Replay::Run(options, error));
    EXPECT_EQ(error, "line 1: no active element named Nowhere/Button");

    // The HUD shows once the opening transition has cleared.
    options.taps = *TapScript::Parse("3 click HUDBand/ScoreValue\n", error);
    EXPECT_FALSE(Replay::Run(options, error));
    EXPECT_EQ(error, "line 1: HUDBand/ScoreValue takes no clicks");
}

TEST_F(ReplayTest, TheResultTellsTheSceneAndThePlayerRecord) {
    Replay::Options options;
    options.level = 1;
    options.hintsSeen = true;
    std::string error;
    // The back key opens the in-level menu and closes it again.
    options.taps = *TapScript::Parse("0.5\n1 key escape 0.5\n2 key escape 0.5\n", error);
    engine::LogCapture quiet;
    const auto outcome = Replay::Run(options, error);
    ASSERT_TRUE(outcome) << error;
    const nlohmann::json result = outcome->ToJson();
    EXPECT_EQ(result["scene"], "Level1");
    EXPECT_EQ(result["highestLevel"], 1);  // the shipped board was won
    EXPECT_EQ(result["energy"], 10);
    EXPECT_EQ(result["scoin"], 0);
    bool sawBackKey = false;
    for (const auto& event : result["events"]) sawBackKey |= event["event"] == "backKey";
    EXPECT_TRUE(sawBackKey);
}

// A run whose progress could not be saved says so: in the result, on stderr,
// and in its exit status, with the won level still reported.
TEST_F(ReplayTest, AFailedSaveIsReportedNotHidden) {
    // A regular file cannot have children, so the data directory occupied/taptail below it can
    // never be created and the save has to fail.
    std::ofstream(directory_ / "occupied") << "a file where the data directory should be";
    const auto solution = LevelFiles::LevelsDirectory() / "solutions" / "Level1.taps";
    std::vector<std::string> words = {"taptail",
                                      "replay",
                                      "--level",
                                      "1",
                                      "--hints-seen",
                                      "--taps",
                                      solution.string(),
                                      "--data-dir",
                                      (directory_ / "occupied" / "taptail").string()};
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = RunCommandLine(static_cast<int>(argv.size()), argv.data());
    const std::string result = ::testing::internal::GetCapturedStdout();
    const std::string messages = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, CommandLine::kNotSaved);
    // Parses all of stdout, so any other text printed there would break this; messages for people
    // belong on stderr.
    const nlohmann::json outcome = nlohmann::json::parse(result);
    EXPECT_TRUE(outcome["completed"].get<bool>());
    EXPECT_FALSE(outcome["saved"].get<bool>());
    EXPECT_NE(messages.find("taptail replay: Cannot save"), std::string::npos) << messages;
}

// An even level's completion asks for an interstitial: the result names it,
// unless the run was asked to show none.
TEST_F(ReplayTest, TheResultListsTheAdsShownAndNoAdsShowsNone) {
    Replay::Options options;
    // The board is the minimal one; the even level number comes from the file name.
    options.board = Write(testing::MinimalBoard(), "Level8.tmj");
    TapScript::Tap leave;
    leave.time = 0.5;
    options.taps.taps = {leave};
    options.linger = 1;
    options.maxSeconds = 30;
    engine::LogCapture quiet;
    for (const bool noAds : {false, true}) {
        options.noAds = noAds;
        // Keeps the second pass from starting with the player record that the first pass used.
        UserData::ForgetInstanceForTests();
        std::string error;
        const auto outcome = Replay::Run(options, error);
        ASSERT_TRUE(outcome) << error;
        ASSERT_TRUE(outcome->completed);
        nlohmann::json ads = nlohmann::json::array();
        for (const auto& event : outcome->events)
            if (event["event"] == "ad") ads.push_back(event["format"]);
        // Compares whole arrays, so a second ad fails the test just as a missing one does.
        EXPECT_EQ(ads, noAds ? nlohmann::json::array() : nlohmann::json{"interstitial"})
            << "noAds " << noAds;
        EXPECT_TRUE(UserData::Instance().AdsOn()) << "the record's own switch is left alone";
    }
}

}  // namespace
}  // namespace taptail

namespace taptail {
namespace {

// What a person does on the HUD and in the skin catalogue, as scripts.
class HudScriptTest : public ::testing::Test {
  protected:
    // Sets earned coins to used plus the balance, so the totals agree: with 30 used and 200 given,
    // earned becomes 230. Call it before Run, which plays with this record.
    static void GiveScoin(int scoin) {
        UserData& record = UserData::Instance();
        record.SetEarnScoin(record.UsedScoin() + scoin);
        record.SetScoin(scoin);
        record.Save();
    }
    // Takes the options by value and overwrites hints, ads and the time limit, so values a caller
    // sets for those have no effect. A failed parse or run is reported with EXPECT, as ASSERT
    // cannot be used in a function that returns a value; the caller then gets a default Outcome
    // instead of an empty optional being dereferenced.
    static Replay::Outcome Run(Replay::Options options, const std::string& script) {
        std::string error;
        const auto taps = TapScript::Parse(script, error);
        EXPECT_TRUE(taps) << error;
        if (taps) options.taps = *taps;
        options.hintsSeen = true;
        options.noAds = true;
        options.maxSeconds = 30;
        engine::LogCapture quiet;
        const auto outcome = Replay::Run(options, error);
        EXPECT_TRUE(outcome) << error;
        return outcome.value_or(Replay::Outcome{});
    }

    taptail::testing::ScratchRecord record_{"taptail-hud-script"};
};

TEST_F(HudScriptTest, ATimeFreezeBoughtFromTheMenuAndASprintHeld) {
    GiveScoin(200);
    Replay::Options options;
    options.level = 5;
    const Replay::Outcome outcome = Run(options,
                                        "0.5\n"
                                        "3 click MenuButton\n"
                                        "4 click TOOLKIT_TIME_FREEZE\n"
                                        "5 click MenuToolkitConfirm/ConfirmButton\n"
                                        "7 hold SprintButton 1\n"
                                        "9 key p 0.2\n");
    EXPECT_EQ(outcome.toolkits,
              nlohmann::json::parse(R"([{"type": "TOOLKIT_TIME_FREEZE", "cost": 80}])"));
    // 200 given less the 80 charged for the toolkit.
    EXPECT_EQ(outcome.scoin, 120);
    // One second of sprint at 50 fixed steps a second, 10 points each, give or take a step.
    EXPECT_NEAR(outcome.score, 500, 10);
    const nlohmann::json result = outcome.ToJson();
    EXPECT_EQ(result["toolkits"][0]["type"], "TOOLKIT_TIME_FREEZE");
    bool held = false;
    for (const auto& event : result["events"]) held |= event["event"] == "hold";
    EXPECT_TRUE(held);
}

TEST_F(HudScriptTest, ASkinBoughtFromTheMapIsTheOneWorn) {
    GiveScoin(150);
    Replay::Options options;
    options.scene = "MapSelect";
    const Replay::Outcome outcome = Run(options,
                                        "1 click SkinButton\n"
                                        "2 click Skin1\n"
                                        "2.5 click SelectSkinButton\n"
                                        "3.5 click MenuNotificationConfirm/ConfirmButton\n");
    EXPECT_EQ(outcome.skin, 1);
    // 150 given less 100 for the skin.
    EXPECT_EQ(outcome.scoin, 50);
    EXPECT_EQ(outcome.ToJson()["skin"], 1);
}

}  // namespace
}  // namespace taptail
