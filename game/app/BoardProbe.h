#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace taptail {

// Looks at a level being played, between frames, for a search of tap
// scripts: where the head is and where it is going, what is still to be
// collected, and a fingerprint of everything that decides what happens next.
// It only reads; the level runs exactly as it would without it.
class BoardProbe {
  public:
    // Takes note of the board's items; nothing when the scene holds no level.
    static std::optional<BoardProbe> Watch(engine::Engine& engine);

    struct Head {
        engine::Vec2 position;
        engine::Vec2 facing;  // a unit vector
    };
    std::optional<Head> head() const;

    // Items still on the board: food, reverse food, stars and star fragments.
    int ItemsLeft() const;
    int FoodLeft() const;
    // The stars a full run can hold: the board's stars plus a star for every
    // three fragments, at most three.
    int StarsOnBoard() const { return starsOnBoard_; }
    // Something on the board moves by itself, so the same snake at another
    // time is another state.
    bool HasMonsters() const { return hasMonsters_; }

    // A fingerprint of the level's state as far as the snake's future goes:
    // the snake's pieces, what is left of the items, rocks and helmets, the
    // gates' angles, the turn side and the helmet; with the frame count when
    // monsters move.
    std::uint64_t Fingerprint() const;

    // Tiles from the head to the nearest item left (to the end point once
    // none is), around walls and mountains; a guide, not a path: the snake
    // turns one way only and gates and monsters are not counted.
    int StepsToGo() const;

  private:
    explicit BoardProbe(engine::Engine& engine) : engine_(&engine) {}
    // The tiles of the board and which of them walls and mountains fill.
    void MapTiles();
    // Tiles from every tile to the given place, around the filled tiles.
    std::vector<int> StepsTo(engine::Vec2 place) const;
    int TileOf(engine::Vec2 place) const;

    int columns_ = 0, rows_ = 0;
    std::vector<bool> filled_;
    std::vector<std::vector<int>> stepsToItem_;  // one field per item, as items_
    std::vector<int> stepsToEnd_;

    engine::Engine* engine_;
    std::vector<engine::Ref<engine::GameObject>> items_;
    std::vector<engine::Ref<engine::GameObject>> food_;
    std::vector<engine::Ref<engine::GameObject>> breakables_;
    std::vector<engine::Ref<engine::GameObject>> gates_;
    int starsOnBoard_ = 0;
    bool hasMonsters_ = false;
};

}  // namespace taptail
