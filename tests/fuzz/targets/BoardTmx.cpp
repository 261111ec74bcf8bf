#include "FuzzTarget.h"
#include "game/board/BoardFile.h"

// A board in Tiled's XML format, read as the game reads one given from
// outside: converted, checked and placed, every problem put into words.
TAPTAIL_FUZZ_TARGET(BoardTmx) {
    const taptail::BoardLoadResult result = taptail::BoardFile::Parse(data, "fuzz.tmx");
    for (const taptail::BoardProblem& problem : result.problems) (void)problem.ToString();
}
