/*
 * Checks TapScript::Parse on script text held in strings, and TapScript::Load on paths it must
 * refuse. A good script gives one entry in taps per meaningful line, in file order, with the
 * fields its kind uses. A bad one gives an empty result and fills the error string, which is
 * compared word for word, so a changed message must be changed here too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/app/TapScript.h"

namespace taptail {
namespace {

TEST(TapScript, ReadsTimesPointsCommentsAndBlankLines) {
    std::string error;
    const auto script = TapScript::Parse("# opening\n1.5\n\n  3 100 200  # corner\n4.25\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->taps.size(), 3u);
    EXPECT_DOUBLE_EQ(script->taps[0].time, 1.5);
    // A bare time leaves the point unset, which keeps it distinct from a tap at 0, 0.
    EXPECT_FALSE(script->taps[0].point);
    EXPECT_EQ(script->taps[1].point, (engine::Vec2{100, 200}));
    EXPECT_EQ(script->taps[1].line, 4);
    EXPECT_DOUBLE_EQ(script->taps[2].time, 4.25);
}

TEST(TapScript, ReadsClicksHoldsKeysAndTyping) {
    std::string error;
    const auto script = TapScript::Parse(
        "1 click MenuGameOver/Popup/ReplayButton\n2.5 key escape 0.5\n3 hold SprintButton 2\n"
        "6 key shift 1.5\n7 type NameField  Ann   Smith # her name\n",
        error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->taps.size(), 5u);
    EXPECT_EQ(script->taps[0].kind, TapScript::Kind::Click);
    EXPECT_EQ(script->taps[0].element, "MenuGameOver/Popup/ReplayButton");
    EXPECT_EQ(script->taps[1].kind, TapScript::Kind::Key);
    EXPECT_EQ(script->taps[1].element, "escape");
    EXPECT_DOUBLE_EQ(script->taps[1].holdSeconds, 0.5);
    EXPECT_EQ(script->taps[2].kind, TapScript::Kind::Hold);
    EXPECT_EQ(script->taps[2].element, "SprintButton");
    EXPECT_DOUBLE_EQ(script->taps[2].holdSeconds, 2);
    EXPECT_EQ(script->taps[3].element, "shift");
    EXPECT_EQ(script->taps[4].kind, TapScript::Kind::Type);
    EXPECT_EQ(script->taps[4].element, "NameField");
    // Runs of spaces shrink to one and the trailing comment is dropped, so typed text cannot carry
    // double spaces.
    EXPECT_EQ(script->taps[4].text, "Ann Smith");
}

// Times after a scene line count from that scene's load, so they may start
// again from 0.
TEST(TapScript, SceneLinesRestartTheClock) {
    std::string error;
    const auto script = TapScript::Parse("2 click LevelButton1\nscene Level1\n0.5\n", error);
    ASSERT_TRUE(script) << error;
    // The scene line takes a slot of its own, between the click and the tap. Without it, 0.5 after
    // 2 would be refused as out of time order.
    ASSERT_EQ(script->taps.size(), 3u);
    EXPECT_EQ(script->taps[1].kind, TapScript::Kind::Scene);
    EXPECT_EQ(script->taps[1].element, "Level1");
    EXPECT_DOUBLE_EQ(script->taps[2].time, 0.5);
}

TEST(TapScript, MalformedLinesAreErrorsNamingTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // A line with a recognised keyword gets the form of that keyword; "2 10" matches none and gets
    // the full list, while "2 10 y" has enough words to be read as a point. The nan case matters
    // because a check for less than 0 is false for it and would let it through.
    const Case cases[] = {
        {"1\nsoon\n", "line 2: expected a time in seconds, 0 or more: \"soon\""},
        {"-1\n", "line 1: expected a time in seconds, 0 or more: \"-1\""},
        {"2 10\n",
         "line 1: expected \"TIME\", \"TIME X Y\", \"TIME click NAME\", \"TIME hold NAME "
         "SECONDS\", \"TIME key KEY SECONDS\", \"TIME type NAME TEXT\" or \"scene NAME\": "
         "\"2 10\""},
        {"2 type NameField\n", "line 1: expected \"TIME type NAME TEXT\": \"2 type NameField\""},
        {"2 hold SprintButton\n",
         "line 1: expected \"TIME hold NAME SECONDS\": \"2 hold SprintButton\""},
        {"scene\n", "line 1: expected \"scene NAME\": \"scene\""},
        {"2 click\n", "line 1: expected \"TIME click NAME\": \"2 click\""},
        {"2 key escape\n",
         "line 1: expected \"TIME key escape|p|shift SECONDS\": \"2 key escape\""},
        {"2 key enter 1\n",
         "line 1: expected \"TIME key escape|p|shift SECONDS\": \"2 key enter 1\""},
        {"2 10 y\n", "line 1: expected a screen point \"x y\": \"2 10 y\""},
        {"1.5x\n", "line 1: expected a time in seconds, 0 or more: \"1.5x\""},
        {"3\n2\n", "line 2: taps must be in time order: \"2\""},
        {"nan\n", "line 1: expected a time in seconds, 0 or more: \"nan\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(TapScript::Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.message);
    }
}

TEST(TapScript, FilesThatAreNoScriptAreRefusedUnread) {
    const auto directory = std::filesystem::temp_directory_path() / "taptail-tapscript-files";
    std::filesystem::create_directories(directory);
    const auto large = directory / "large.taps";
    // One byte over the limit, the smallest size that must be refused. The temporary stream closes
    // here, so the whole file is on disk before Load looks at it.
    std::ofstream(large) << std::string(TapScript::kMaxFileBytes + 1, '1');
    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {"/nonexistent/taps", "the tap file /nonexistent/taps does not exist"},
        {directory.string(), "the tap file " + directory.string() + " is not a regular file"},
        {large.string(), "the tap file " + large.string() + " is larger than 4 MiB"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(TapScript::Load(c.path, error));
        EXPECT_EQ(error, c.error);
    }
    std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace taptail
