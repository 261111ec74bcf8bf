#include "FuzzTarget.h"
#include "game/board/BoardFile.h"

// A board file as the game reads one given from outside: read, checked and
// placed, every problem put into words.
TAPTAIL_FUZZ_TARGET(BoardJson) {
    const taptail::BoardLoadResult result = taptail::BoardFile::Parse(data, "fuzz.tmj");
    for (const taptail::BoardProblem& problem : result.problems) (void)problem.ToString();
}
