/*
 * Sends each shipped board through the Tiled program and checks that the saved copies load without
 * problems and replay to the recorded result. Every level becomes one test, which needs its taps
 * and its expected outcome from the solutions folder. The test writes three copies into a scratch
 * folder, then loads and replays them one after another with the same taps. Where Tiled is not
 * installed the tests are skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/Log.h"
#include "game/app/Replay.h"
#include "game/board/BoardFile.h"
#include "game/board/LevelFiles.h"
#include "support/ScratchRecord.h"

namespace taptail {
namespace {

namespace fs = std::filesystem;

// Asks the shell to look up the command; a zero status means it was found.
bool TiledInstalled() {
    return std::system("command -v tiled >/dev/null 2>&1") == 0;
}

// Saves a map through Tiled itself, headless, in the format the target's
// extension names.
bool ExportThroughTiled(const fs::path& from, const fs::path& to) {
    const std::string command = "QT_QPA_PLATFORM=offscreen tiled --export-map '" + from.string() +
                                "' '" + to.string() + "' >/dev/null 2>&1";
    // A zero exit status is not enough: the target must also exist, so a run that writes nothing
    // counts as a failure.
    return std::system(command.c_str()) == 0 && fs::exists(to);
}

class TiledRoundTripTest : public ::testing::TestWithParam<LevelFiles::Level> {};

// A designer may open any shipped board in Tiled and save it as JSON or as
// TMX: what Tiled writes still validates and plays its solution the same way.
TEST_P(TiledRoundTripTest, ABoardSavedByTiledValidatesAndPlaysTheSame) {
    if (!TiledInstalled()) GTEST_SKIP() << "tiled is not installed";
    const LevelFiles::Level level = GetParam();
    const std::string stem = "Level" + std::to_string(level.number);
    const fs::path solutions = LevelFiles::LevelsDirectory() / "solutions";
    std::ifstream expectedFile(solutions / (stem + ".expected.json"));
    const nlohmann::json expected = nlohmann::json::parse(expectedFile);
    std::string error;
    const auto taps = TapScript::Load((solutions / (stem + ".taps")).string(), error);
    ASSERT_TRUE(taps) << error;

    const testing::ScratchRecord record("taptail-tiled");
    const fs::path tmx = record.directory() / "tmx" / (stem + ".tmx");
    const fs::path tmj = record.directory() / "tmj" / (stem + ".tmj");
    // This copy has the same file name as the direct JSON export, so each copy gets a folder of
    // its own.
    const fs::path back = record.directory() / "back" / (stem + ".tmj");
    for (const fs::path& folder : {tmx, tmj, back}) fs::create_directories(folder.parent_path());
    ASSERT_TRUE(ExportThroughTiled(level.path, tmx));
    ASSERT_TRUE(ExportThroughTiled(level.path, tmj));
    // Reads the TMX written two lines above, so that export has to come first. This copy shows
    // what survives going through TMX and back to JSON.
    ASSERT_TRUE(ExportThroughTiled(tmx, back));

    for (const fs::path& board : {tmx, tmj, back}) {
        SCOPED_TRACE(board.string());
        const BoardLoadResult loaded = BoardFile::Load(board);
        // Any problem fails the test, even one that does not block loading. The failure is not
        // fatal, so the replay still runs and shows whether play changed too.
        for (const BoardProblem& problem : loaded.problems) ADD_FAILURE() << problem.ToString();
        Replay::Options options;
        options.board = board;
        options.taps = *taps;
        options.hintsSeen = true;  // as the solutions are recorded
        engine::LogCapture quiet;
        const auto outcome = Replay::Run(options, error);
        ASSERT_TRUE(outcome) << error;
        EXPECT_EQ(outcome->completed, expected.at("completed").get<bool>());
        EXPECT_EQ(outcome->stars, expected.at("stars").get<int>());
        EXPECT_EQ(outcome->score, expected.at("score").get<int>());
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedBoards, TiledRoundTripTest,
                         ::testing::ValuesIn(LevelFiles::ShippedLevels()), [](const auto& info) {
                             // The level number becomes the test's name, so numbers must differ
                             // between levels: GoogleTest needs unique names within a suite.
                             return "Level" + std::to_string(info.param.number);
                         });

}  // namespace
}  // namespace taptail
