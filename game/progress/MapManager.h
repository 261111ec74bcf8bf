#pragma once

#include "engine/math/Vector.h"
#include "game/util/Singleton.h"

namespace taptail {

// Records the outcome of each finished level in the player record, keeps the
// highest level reached and carries the level map's hand-over state across
// scene loads.
class MapManager : public Singleton<MapManager> {
  public:
    // The level being played or last played; -1 once the map has been set up.
    int currentLevelPlayed = -1;
    // The stars the level had before the current play, for the map's animation.
    int currentLevelStar = 0;
    // The map's last scroll target.
    engine::Vec2 lastLevelPos{};
    // The last recorded result raised the highest level.
    bool isNewLevelUnlock = false;

    // Records the result of currentLevelPlayed and reports a first win.
    void FinishLevel(int score, int star);
    // Records the result of the given level without an analytics report
    // (chapter purchases record their target level this way).
    void FinishLevel(int score, int star, int level);
    bool CheckLevel(int level) const;
    void UpdateToServer();

  private:
    // Keeps the best-scoring result of each level; true for a level's first.
    bool RecordResult(int level, int score, int star);
};

}  // namespace taptail
