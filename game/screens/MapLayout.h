#pragma once

#include "engine/math/Vector.h"

namespace taptail {

// Where things stand on the level map, in world units. Levels climb a
// winding path from the bottom of the map, 25 to a chapter; the camera looks
// at a 5.4 x 9.6 window of it and moves only vertically. The UI scroll
// position (anchored y of the scrolled content, canvas reference units)
// maps to the camera's y one to one with the finger: at 0 the camera stands
// at y 0 (the bottom screen), and scrolling up the map lowers it.
class MapLayout {
  public:
    MapLayout() = delete;

    static constexpr int kLevelsPerChapter = 25;
    static constexpr int kChapters = 3;
    static constexpr int kLevelsOnMap = kLevelsPerChapter * kChapters;

    // The camera's half height (orthographic size) and half width.
    static constexpr float kViewHalfHeight = 4.8f;
    static constexpr float kViewHalfWidth = 2.7f;
    // 960 screen pixels show 9.6 units and 1920 reference units: 0.005 units
    // per reference unit, so the map follows the finger exactly.
    static constexpr float kWorldPerScroll = 2 * kViewHalfHeight / 1920;
    // The scroll position at which the camera stands at y 0.
    static constexpr float kScrollAtCameraZero = 0;

    static constexpr float kLevelSpacing = 1.4f;
    static constexpr float kFirstLevelY = -3.0f;
    static constexpr float kMapBottom = -kViewHalfHeight;

    // The centre of a level's stop on the path; fractional levels give the
    // path between stops.
    static engine::Vec2 LevelPosition(float level);
    // 1 for levels 1-25, 2 for 26-50, 3 from 51.
    static int ChapterOf(int level);
    // The y where the chapter's ground begins (chapter 1: the map's bottom).
    static float ChapterBottom(int chapter);
    static float MapTop();

    // The scroll that centres a world y on screen (no clamping).
    static float ScrollFor(float worldY) { return worldY / -kWorldPerScroll + kScrollAtCameraZero; }
    // The scroll range that keeps the view on the map: from the top screen
    // (lowest) to the bottom screen (0).
    static float LowestScroll();
    static float HighestScroll() { return kScrollAtCameraZero; }
};

}  // namespace taptail
