/*
 * Writes a small board with teleports, parses it from text and checks that badly paired ends are
 * reported as problems while the board still loads.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/board/BoardFile.h"
#include "game/board/BoardsMapWriter.h"

namespace taptail {
namespace {

using testing::BoardsMapWriter;

nlohmann::json TeleportProperties(int group) {
    return nlohmann::json::array({BoardsMapWriter::Property("group", "int", group),
                                  BoardsMapWriter::Property("direction", "string", "Top")});
}

// validate reports teleport ends that cannot work: the board still loads.
TEST(PortalBoardFile, TeleportEndsArePairedByGroup) {
    // Group 1 is a proper pair and must give no message. Group 2 has only a B end, and group 3 has
    // one A end and two B ends.
    BoardsMapWriter board = testing::MinimalBoard();
    board.Tile("TeleportA", 1, 3, TeleportProperties(1));
    board.Tile("TeleportB", 7, 3, TeleportProperties(1));
    const int lonely = board.Tile("TeleportB", 7, 6, TeleportProperties(2));
    board.Tile("TeleportA", 1, 9, TeleportProperties(3));
    board.Tile("TeleportB", 7, 9, TeleportProperties(3));
    // Tile returns the object's id, which the message must name; for group 3 that is the later of
    // the two B ends.
    const int extra = board.Tile("TeleportB", 7, 11, TeleportProperties(3));

    const BoardLoadResult result = BoardFile::Parse(board.Text(), "pairs.tmj");
    ASSERT_TRUE(result.board);
    std::vector<std::string> found;
    for (const BoardProblem& problem : result.problems) found.push_back(problem.ToString());
    // The whole list is compared, so an extra problem or a different order also fails.
    EXPECT_EQ(found,
              (std::vector<std::string>{
                  "pairs.tmj: object " + std::to_string(lonely) +
                      ": this TeleportB end of teleport group 2 has no TeleportA end: it "
                      "stays shut",
                  "pairs.tmj: object " + std::to_string(extra) +
                      ": teleport group 3 has 2 TeleportB ends; only the last one is used"}));
}

}  // namespace
}  // namespace taptail
