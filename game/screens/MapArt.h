#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Scene;
}  // namespace engine

namespace taptail {

class MapSelectionController;

// The map drawn in the world: each chapter's ground and scenery (meadow,
// harbour, lakes), the winding path, a level entry for each playable
// level and, beyond them, the stops of levels still to come; the chapter 2
// and 3 purchase overlays where those chapters begin.
class MapArt {
  public:
    MapArt() = delete;

    static inline const std::string kButtonSprite = "Map/LevelButton";
    static inline const std::string kButtonLockedSprite = "Map/LevelButtonLocked";
    static inline const std::string kButtonPressedSprite = "Map/LevelButtonPressed";
    static inline const std::string kStarEmptySprite = "Map/StarEmpty";
    static inline const std::string kStarFilledSprite = "Map/StarFilled";

    struct Built {
        // Entry i: level i + 1.
        std::vector<engine::Ref<engine::GameObject>> entries;
        engine::Ref<engine::GameObject> unlockChapter2;
        engine::Ref<engine::GameObject> unlockChapter3;
    };

    // Entries for levels 1..levels, their buttons and the overlays wired to
    // the controller.
    static Built Build(engine::Scene& scene, int levels, MapSelectionController& controller);
};

}  // namespace taptail
