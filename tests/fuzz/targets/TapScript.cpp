/*
 * Feeds arbitrary bytes to the tap script parser, ignoring its verdict.
 */
#include "FuzzTarget.h"
#include "game/app/TapScript.h"

TAPTAIL_FUZZ_TARGET(TapScript) {
    std::string error;
    (void)taptail::TapScript::Parse(std::string(data), error);
}
