#pragma once

#include <string>

namespace taptail {

// The art a board is drawn with: each chapter of the map (levels 1-25,
// 26-50, 51 on) has its own ground, surround and wall pieces, under
// "Board/Chapter<N>/".
struct ChapterLook {
    int chapter = 1;

    // Chapter 1 for a level that is not on the map (0 or less).
    static ChapterLook ForLevel(int level);
    // "Board/Chapter<N>/<piece>".
    std::string Sprite(const std::string& piece) const;
};

}  // namespace taptail
