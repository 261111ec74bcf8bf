/*
 * Passes the arguments to RunCommandLine, whose result becomes the exit code.
 */
#include "game/app/CommandLine.h"

int main(int argc, char** argv) {
    return taptail::RunCommandLine(argc, argv);
}
