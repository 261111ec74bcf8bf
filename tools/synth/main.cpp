// Writes the game's sound clips: taptail_synth [DIRECTORY] (default assets/sounds).
#include <iostream>

#include "tools/synth/ClipMaker.h"

// Exits with 2 on wrong usage and 1 when WriteAll reports failure, so a build step can tell them
// apart; success is printed only after writing.
int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: taptail_synth [DIRECTORY]\n";
        return 2;
    }
    const std::filesystem::path directory = argc == 2 ? argv[1] : TAPTAIL_SOUNDS_DIR;
    if (!taptail::synth::ClipMaker::WriteAll(directory)) return 1;
    std::cout << "Sound clips written to " << directory.string() << "\n";
    return 0;
}
