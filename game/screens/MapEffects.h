#pragma once

#include "engine/scene/Prefab.h"

namespace taptail {

// The map's short effects; each removes itself when done.
class MapEffects {
  public:
    MapEffects() = delete;

    // Where a star of a level button fills in.
    static engine::Prefab StarFill();
    // On a newly opened level, in the colours of its chapter (1-3).
    static engine::Prefab ChapterUnlock(int chapter);
};

}  // namespace taptail
