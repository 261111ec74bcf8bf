/*
 * Checks board validation at two levels. The fixture writes small boards into a temporary
 * directory and hands their paths to the validate command, comparing its exit status and printed
 * lines. A second test needs no fixture: it loads the shipped levels and tutorial scenes through
 * the board loader and reports their problems as test failures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "game/app/ValidateCommand.h"
#include "game/board/BoardFile.h"
#include "game/board/BoardsMapWriter.h"
#include "game/board/LevelFiles.h"
#include "game/tutorials/TutorialScenes.h"

namespace taptail {
namespace {

namespace fs = std::filesystem;
using testing::BoardsMapWriter;
using testing::MinimalBoard;

class BoardsValidateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's
        // directory; within one process TearDown empties it before the next test.
        dir_ = fs::temp_directory_path() / ("taptail-validate-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = dir_ / name;
        // The stream is a temporary, so it is closed and flushed at the end of this statement,
        // before the path reaches a reader.
        std::ofstream(path) << text;
        return path.string();
    }

    fs::path dir_;
};

TEST_F(BoardsValidateTest, ExitsZeroOnlyWhenEveryBoardIsValid) {
    const std::string good = Write("Good.tmj", MinimalBoard().Text());
    BoardsMapWriter unknown = MinimalBoard();
    unknown.Tile("Lava", 1, 1);
    const std::string bad = Write("Bad.tmj", unknown.Text());
    BoardsMapWriter endless = MinimalBoard();
    // Index 2 is the minimal board's end point, as the message expected for this file shows.
    endless.map()["layers"][0]["objects"].erase(2);
    const std::string noEnd = Write("NoEnd.tmj", endless.Text());
    const std::string missing = (dir_ / "Missing.tmj").string();

    struct Case {
        std::vector<std::string> files;
        int status;
        std::vector<std::string> lines;
    };
    // One bad board makes the whole status 2, yet the good board beside it still gets its own
    // line. An empty list also fails instead of passing with nothing checked.
    const Case cases[] = {
        {{good}, 0, {good + ": valid"}},
        {{good, bad}, 2, {good + ": valid", bad + ": object 4: unknown class \"Lava\""}},
        {{noEnd}, 2, {noEnd + ": the board has no EndPoint"}},
        {{missing}, 2, {missing + ": cannot be read"}},
        {{}, 2, {"name at least one board file"}},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(RunValidate(c.files, out), c.status) << out.str();
        for (const std::string& line : c.lines)
            EXPECT_NE(out.str().find(line), std::string::npos) << out.str();
    }
}

TEST(BoardsShippedTest, EveryShippedBoardValidates) {
    std::vector<std::filesystem::path> boards;
    for (const LevelFiles::Level& level : LevelFiles::ShippedLevels()) boards.push_back(level.path);
    // Scenes are numbered from 1, so the last one is kCount itself.
    for (int scene = 1; scene <= TutorialScenes::kCount; ++scene)
        boards.push_back(TutorialScenes::BoardPath(scene));
    for (const std::filesystem::path& board : boards) {
        SCOPED_TRACE(board.string());
        const BoardLoadResult result = BoardFile::Load(board);
        for (const BoardProblem& problem : result.problems) ADD_FAILURE() << problem.ToString();
        EXPECT_TRUE(result.valid());
    }
}

}  // namespace
}  // namespace taptail
