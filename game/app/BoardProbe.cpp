/*
 * Watches a level in two stages. Watch runs once: it gathers references to the tagged objects,
 * maps which tiles are blocked and floods the map from each item and from the end point. The
 * queries then read the live scene through those references, so one probe serves for the whole
 * level. StepsToGo only looks up the prepared distances, which makes it cheap to call often, and
 * Fingerprint hashes the live state to tell whether two runs have come to the same point.
 */
#include "game/app/BoardProbe.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/board/BoardPlacement.h"
#include "game/board/MountainController.h"
#include "game/board/WallController.h"
#include "game/core/CameraController.h"
#include "game/core/Common.h"
#include "game/core/Settings.h"

namespace taptail {
namespace {

constexpr float kProbeTile = Settings::SnakeComponentSpace;
// Marks a tile no search has reached, and so also serves as the answer when there is no way.
constexpr int kFar = 1 << 20;

// The result depends on the order of the calls, so values must be fed in a fixed sequence for two
// fingerprints to be comparable.
void Mix(std::uint64_t& hash, std::int64_t value) {
    // FNV-1a over the value's bytes: cheap, and good enough to tell states apart.
    for (int i = 0; i < 8; ++i) {
        hash ^= static_cast<std::uint64_t>(value >> (8 * i)) & 0xff;
        hash *= 1099511628211ull;
    }
}

// Positions to a hundredth of a unit: pieces a frame apart are the same place.
std::int64_t Coarse(float value) {
    return std::llround(value * 100.0f);
}

// Brings an angle into 0 to 359: -90 becomes 270, and 359.7 rounds to 360 and becomes 0. The inner
// addition is needed because % keeps the sign of a negative angle.
std::int64_t Degrees(float angle) {
    return ((std::lround(angle) % 360) + 360) % 360;
}

// An item counts as gone when its reference is empty and also when it is merely switched off, by
// itself or through a parent.
bool There(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

}  // namespace

std::optional<BoardProbe> BoardProbe::Watch(engine::Engine& engine) {
    engine::Scene& scene = engine.scene();
    if (!Common::ShareInstance()) return std::nullopt;
    BoardProbe probe(engine);
    // Appends to the list rather than replacing it, so several tags can share one list, and
    // returns the count for this tag alone.
    auto take = [&](const std::string& tag, std::vector<engine::Ref<engine::GameObject>>& into) {
        for (engine::GameObject* object : scene.FindGameObjectsWithTag(tag)) into.push_back(object);
        return static_cast<int>(scene.FindGameObjectsWithTag(tag).size());
    };
    const int stars = take(Settings::StarTag, probe.items_);
    const int fragments = take(Settings::StarFragmentTag, probe.items_);
    take(Settings::FoodTag, probe.items_);
    take(Settings::ReverseFoodTag, probe.items_);
    // Food is listed a second time so that FoodLeft can count it apart from the stars.
    take(Settings::FoodTag, probe.food_);
    take(Settings::ReverseFoodTag, probe.food_);
    take(Settings::RockTag, probe.breakables_);
    take(Settings::SmallRockTag, probe.breakables_);
    // Helmets are not in items_, so they change the fingerprint but are neither counted as left to
    // collect nor steered towards.
    take(Settings::HelmetTag, probe.breakables_);
    take(Settings::GateCornerTag, probe.gates_);
    // Integer division drops incomplete sets: 1 star and 5 fragments give 1 + 1 = 2, while 3 stars
    // and 3 fragments give 4, cut to 3.
    probe.starsOnBoard_ = std::min(stars + fragments / 3, 3);
    // Has to come before the StepsTo calls below, which rely on the grid's size and the filled
    // tiles.
    probe.MapTiles();
    // One field per item in the order of items_, because StepsToGo pairs the two lists by index.
    // Each field belongs to the place the item had at this moment.
    for (const auto& item : probe.items_) {
        const engine::Vec3 p = item->transform().position();
        probe.stepsToItem_.push_back(probe.StepsTo({p.x, p.y}));
    }
    if (const engine::GameObject* end = scene.FindWithTag(Settings::EndPointTag)) {
        const engine::Vec3 p = end->transform().position();
        probe.stepsToEnd_ = probe.StepsTo({p.x, p.y});
    }
    for (const std::string& tag : {Settings::MonsterTag, Settings::MonsterCircleTag,
                                   Settings::MonsterPathTag, Settings::MonsterFishTag})
        if (scene.FindWithTag(tag)) probe.hasMonsters_ = true;
    return probe;
}

// The grid is centred on the origin with row 0 at the top. With 10 columns, column 0 has its
// centre at 0 - 5 + 0.5 = -4.5 tiles. Without a camera controller the board counts as one section
// wide.
void BoardProbe::MapTiles() {
    const auto* camera = engine_->scene().FindObjectOfType<CameraController>();
    columns_ = BoardScale::kSectionTilesWide * (camera ? std::max(camera->numMap, 1) : 1);
    rows_ = BoardScale::kSectionTilesHigh;
    filled_.assign(static_cast<std::size_t>(columns_ * rows_), false);
    for (int row = 0; row < rows_; ++row)
        for (int column = 0; column < columns_; ++column) {
            const engine::Vec2 centre{(column - columns_ / 2.0f + 0.5f) * kProbeTile,
                                      (rows_ / 2.0f - row - 0.5f) * kProbeTile};
            // A circle of a quarter tile stays well inside its tile, so a wall that only touches
            // the tile's edge does not fill it.
            for (engine::Collider2D* collider :
                 engine_->physics().OverlapCircleAll(centre, kProbeTile / 4)) {
                const engine::GameObject& object = collider->gameObject();
                if (object.GetComponent<WallController>() ||
                    object.GetComponent<MountainController>())
                    filled_[static_cast<std::size_t>(row * columns_ + column)] = true;
            }
        }
}

// The inverse of the centres in MapTiles, or -1 off the board. It takes the floor because a plain
// cast rounds towards zero: with 10 columns, x = -5.2 tiles gives -0.2, which would pass as column
// 0 instead of being refused as -1.
int BoardProbe::TileOf(engine::Vec2 place) const {
    const int column = static_cast<int>(std::floor(place.x / kProbeTile + columns_ / 2.0f));
    const int row = static_cast<int>(std::floor(rows_ / 2.0f - place.y / kProbeTile));
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return -1;
    return row * columns_ + column;
}

// A breadth-first search outwards from the place. Steps count the same in both directions, so a
// single pass gives the distance from every tile to it. A place off the board leaves the whole
// field at kFar.
std::vector<int> BoardProbe::StepsTo(engine::Vec2 place) const {
    std::vector<int> steps(filled_.size(), kFar);
    const int start = TileOf(place);
    if (start < 0) return steps;
    std::deque<int> open{start};
    // The start is not tested for being filled, so an item that shares its tile with a wall still
    // gets a field.
    steps[static_cast<std::size_t>(start)] = 0;
    while (!open.empty()) {
        const int tile = open.front();
        open.pop_front();
        const int row = tile / columns_, column = tile % columns_;
        const int around[4][2] = {
            {row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}};
        for (const auto& [r, c] : around) {
            if (r < 0 || r >= rows_ || c < 0 || c >= columns_) continue;
            const auto next = static_cast<std::size_t>(r * columns_ + c);
            // The queue hands out tiles in order of distance, so the first value a tile gets is
            // its shortest and is never replaced.
            if (filled_[next] || steps[next] != kFar) continue;
            steps[next] = steps[static_cast<std::size_t>(tile)] + 1;
            open.push_back(static_cast<int>(next));
        }
    }
    return steps;
}

int BoardProbe::StepsToGo() const {
    const std::optional<Head> at = head();
    const int tile = at ? TileOf(at->position) : -1;
    if (tile < 0) return kFar;
    const auto index = static_cast<std::size_t>(tile);
    int best = kFar;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (There(items_[i])) best = std::min(best, stepsToItem_[i][index]);
    // No item was reachable, either because none is left or because no way leads to those that
    // are; both cases fall back to the end point. Without an end point the answer stays kFar.
    if (best == kFar && !stepsToEnd_.empty()) best = stepsToEnd_[index];
    return best;
}

std::optional<BoardProbe::Head> BoardProbe::head() const {
    const engine::GameObject* head = engine_->scene().Find(Settings::SnakeHead);
    if (!head) return std::nullopt;
    const engine::Vec3 position = head->transform().position();
    return Head{{position.x, position.y}, head->transform().up()};
}

int BoardProbe::ItemsLeft() const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), There));
}

int BoardProbe::FoodLeft() const {
    return static_cast<int>(std::count_if(food_.begin(), food_.end(), There));
}

// Reads the scene afresh on each call. The lists keep the length they had in Watch, and a vanished
// object is mixed in as a value instead of being skipped, so each object keeps its place in the
// sequence.
std::uint64_t BoardProbe::Fingerprint() const {
    std::uint64_t hash = 14695981039346656037ull;
    engine::Scene& scene = engine_->scene();
    if (const engine::GameObject* head = scene.Find(Settings::SnakeHead)) {
        const engine::Vec3 p = head->transform().position();
        Mix(hash, Coarse(p.x));
        Mix(hash, Coarse(p.y));
        Mix(hash, Degrees(head->transform().rotationZ()));
    }
    for (const engine::GameObject* piece : scene.FindGameObjectsWithTag(Settings::SnakeTail)) {
        const engine::Vec3 p = piece->transform().position();
        Mix(hash, Coarse(p.x));
        Mix(hash, Coarse(p.y));
    }
    for (const auto* list : {&items_, &breakables_})
        for (const auto& object : *list) Mix(hash, There(object) ? 1 : 0);
    // A gate that is gone gives -1, which no angle from Degrees can equal.
    for (const auto& gate : gates_) Mix(hash, gate ? Degrees(gate->transform().rotationZ()) : -1);
    if (const Common* common = Common::ShareInstance()) {
        Mix(hash, common->isTurnRight);
        Mix(hash, common->isHaveHelmet);
        Mix(hash, common->isInTussock);
        Mix(hash, common->starfragments);
    }
    // Mixed in only with monsters about, since otherwise the same position reached at different
    // frames could never match.
    if (hasMonsters_) Mix(hash, engine_->time().frameCount);
    return hash;
}

}  // namespace taptail
