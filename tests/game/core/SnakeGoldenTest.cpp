/*
 * Plays a fixed list of turns on an empty board and reduces the final snake to one hash, compared
 * with a stored value. RunScript builds a new engine, board and record for each run, so two runs
 * of one script must agree bit for bit. A piece that ends up off by a single bit alters the hash,
 * even where a test with a tolerance would pass.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "game/core/Common.h"
#include "game/core/EmptyBoard.h"
#include "game/core/MySnake.h"
#include "game/core/SnakeSegment.h"
#include "game/progress/UserData.h"
#include "support/ScratchRecord.h"

namespace taptail {
namespace {

// Frames must rise from entry to entry. RunScript waits for the next entry only, so a repeated or
// smaller number would block all later turns.
struct ScriptedTurn {
    int frame;
    bool right;
};

// FNV-1a over the bit patterns of every piece's position and angle.
std::uint64_t HashPieces(const EmptyBoard& board) {
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        // Shifting takes the low byte first, so the result does not depend on the machine's byte
        // order.
        for (int i = 0; i < 4; ++i) {
            hash ^= (bits >> (8 * i)) & 0xffu;
            hash *= 1099511628211ull;
        }
    };
    for (const SnakeSegment* piece : board.Pieces()) {
        mix(piece->transform().position().x);
        mix(piece->transform().position().y);
        mix(piece->transform().rotationZ());
    }
    return hash;
}

struct Outcome {
    std::uint64_t hash = 0;
    bool alive = false;
};

Outcome RunScript(const std::vector<ScriptedTurn>& turns) {
    const testing::ScratchRecord record("taptail-golden");
    Outcome outcome;
    {
        engine::Engine engine;
        EmptyBoard board = EmptyBoard::Build(engine);
        engine.Tick(0);
        for (int i = 0; i < 4; ++i) board.snake->AddChild();
        board.common->isGameStart = true;
        std::size_t next = 0;
        for (int frame = 0; frame < 1200; ++frame) {
            if (next < turns.size() && turns[next].frame == frame) {
                turns[next].right ? board.snake->TurnRight() : board.snake->TurnLeft();
                ++next;
            }
            engine.Tick(1.0 / 60);
        }
        outcome = {HashPieces(board), !board.common->isCantMove};
    }
    return outcome;
}

// The turns at 200 and 230 are 0.5 s apart, so both travel down the body at once.
const std::vector<ScriptedTurn> kScript = {
    {60, true}, {200, true}, {230, false}, {500, false}, {800, true}};

TEST(SnakeGolden, AScriptedRunEndsInAFixedState) {
    const Outcome outcome = RunScript(kScript);
    EXPECT_TRUE(outcome.alive);
    // If this fails, the stored value below proves nothing.
    EXPECT_EQ(outcome.hash, RunScript(kScript).hash) << "the run is not repeatable";
    EXPECT_EQ(outcome.hash, 10943378010663646489ull) << "golden hash changed";
}

TEST(SnakeGolden, ChangingOneTurnChangesTheState) {
    auto changed = kScript;
    changed[2].frame += 1;
    EXPECT_NE(RunScript(kScript).hash, RunScript(changed).hash);
}

}  // namespace
}  // namespace taptail
