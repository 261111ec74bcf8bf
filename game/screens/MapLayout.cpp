#include "game/screens/MapLayout.h"

#include <algorithm>
#include <cmath>

namespace taptail {
namespace {

constexpr float kPathAmplitude = 1.5f;
// Radians of the path's wave per level: a full swing every seven levels.
constexpr float kPathWave = 0.9f;
constexpr float kTopMargin = 2.2f;

}  // namespace

engine::Vec2 MapLayout::LevelPosition(float level) {
    const float step = level - 1;
    return {kPathAmplitude * std::sin(kPathWave * step), kFirstLevelY + kLevelSpacing * step};
}

int MapLayout::ChapterOf(int level) {
    if (level > 2 * kLevelsPerChapter) return 3;
    if (level > kLevelsPerChapter) return 2;
    return 1;
}

float MapLayout::ChapterBottom(int chapter) {
    if (chapter <= 1) return kMapBottom;
    // Halfway between the chapter's last level and the next one's first.
    const float lastBefore = static_cast<float>((chapter - 1) * kLevelsPerChapter);
    return LevelPosition(lastBefore + 0.5f).y;
}

float MapLayout::MapTop() {
    return LevelPosition(static_cast<float>(kLevelsOnMap)).y + kTopMargin;
}

float MapLayout::LowestScroll() {
    return std::min(HighestScroll(), ScrollFor(MapTop() - kViewHalfHeight));
}

}  // namespace taptail
