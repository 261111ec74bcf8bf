#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "game/app/Replay.h"
#include "game/board/LevelFiles.h"
#include "game/progress/UserData.h"
#include "support/ScratchRecord.h"

namespace taptail {
namespace {

// Every shipped board has a recorded solution beside it, and the solution
// still wins the board with the recorded stars and score.
class SolutionReplayTest : public ::testing::TestWithParam<LevelFiles::Level> {};

TEST_P(SolutionReplayTest, TheRecordedSolutionStillWins) {
    const LevelFiles::Level level = GetParam();
    const auto solutions = LevelFiles::LevelsDirectory() / "solutions";
    const auto stem = "Level" + std::to_string(level.number);
    std::ifstream expectedFile(solutions / (stem + ".expected.json"));
    ASSERT_TRUE(expectedFile) << "no recorded outcome for " << stem;
    const nlohmann::json expected = nlohmann::json::parse(expectedFile);

    const testing::ScratchRecord record("taptail-solution");

    Replay::Options options;
    options.level = level.number;
    // Solutions are recorded for a player past the boards' hints.
    options.hintsSeen = true;
    std::string error;
    auto taps = TapScript::Load((solutions / (stem + ".taps")).string(), error);
    ASSERT_TRUE(taps) << error;
    options.taps = *taps;
    std::optional<Replay::Outcome> outcome;
    {
        engine::LogCapture quiet;
        outcome = Replay::Run(options, error);
    }
    ASSERT_TRUE(outcome) << error;
    EXPECT_EQ(outcome->completed, expected.at("completed").get<bool>());
    EXPECT_EQ(outcome->stars, expected.at("stars").get<int>());
    EXPECT_EQ(outcome->score, expected.at("score").get<int>());
    EXPECT_FALSE(outcome->gameOver);
    // Completion is recorded in the player record as the game would.
    EXPECT_GE(UserData::Instance().HightestLevel(), level.number);
}

INSTANTIATE_TEST_SUITE_P(ShippedBoards, SolutionReplayTest,
                         ::testing::ValuesIn(LevelFiles::ShippedLevels()), [](const auto& info) {
                             return "Level" + std::to_string(info.param.number);
                         });

TEST(ShippedBoards, ThereAreBoardsToPlay) {
    EXPECT_GE(LevelFiles::ShippedLevels().size(), 4u);
}

}  // namespace
}  // namespace taptail
