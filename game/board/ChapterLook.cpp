/*
 * Maps a level to a chapter number with two thresholds, and builds sprite paths from that number.
 */
#include "game/board/ChapterLook.h"

#include "game/core/Settings.h"

namespace taptail {

ChapterLook ChapterLook::ForLevel(int level) {
    // The higher threshold is tested first, since levels past it exceed both.
    if (level > Settings::Chapter3Level) return {3};
    if (level > Settings::Chapter2Level) return {2};
    return {1};
}

std::string ChapterLook::Sprite(const std::string& piece) const {
    return "Board/Chapter" + std::to_string(chapter) + "/" + piece;
}

}  // namespace taptail
