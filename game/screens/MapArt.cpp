/*
 * Builds the map as plain world objects under one "Map" root, placing every piece by MapLayout so
 * that art, stops and scrolling agree on the same coordinates. Small helpers create a child and
 * give it a sprite or a number, and the Add functions combine them into grounds, scenery, path,
 * gates, entries and overlays. What covers what is decided by the sorting orders below. Build runs
 * the steps once and returns references to the level entries and the two purchase overlays.
 * Touches on those go to the controller through references that are tested at each press.
 */
#include "game/screens/MapArt.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"
#include "game/progress/UserData.h"
#include "game/screens/MapLayout.h"
#include "game/screens/MapSelectionController.h"
#include "game/util/AtlasNumber.h"
#include "game/util/NonCanvasButton.h"

namespace taptail {
namespace {

// Sorting orders of the map's sprites. Some pieces use the values in between: the current level's
// ring is at kButton - 1, level with the stops; friend pictures, the pin and the sign are at 7,
// and the overlay's price is at 9. Renumbering has to keep those offsets apart.
enum Order {
    kGround = 0,
    kProp = 1,
    kScenery = 2,
    kPath = 3,
    kStop = 4,
    kButton = 5,
    kOnButton = 6,
    kOverlay = 8
};

// Each chapter's flat ground, its tall scenery and its small props.
struct ChapterLook {
    std::string ground;
    std::string scenery;
    // One of the three is picked at random for each small prop, by an index that AddScenery keeps
    // within 0 to 2.
    std::string props[3];
};

// Indexed by chapter - 1, so the rows must stay in chapter order and match kChapters.
const ChapterLook kChapterLooks[MapLayout::kChapters] = {
    {"Map/Chapter1Base",
     "Map/Tree",
     {"Map/Chapter1Prop1", "Map/Chapter1Prop2", "Map/Chapter1Prop3"}},
    {"Map/Chapter2Base",
     "Map/Cactus",
     {"Map/Chapter2Prop1", "Map/Chapter2Prop2", "Map/Chapter2Prop3"}},
    {"Map/Chapter3Base",
     "Map/Pond",
     {"Map/Chapter3Prop1", "Map/Chapter3Prop2", "Map/Chapter3Prop3"}},
};

// The map's look is the same on every showing: its own generator, apart
// from the game's seeded one.
constexpr unsigned kScatterSeed = 20241;
// Tries, not a guaranteed count: every third one is tall scenery, so 40 tall and 80 small, and
// those landing too near the path or another tall piece are dropped.
constexpr int kPropsPerChapter = 120;
// Distances from a stop's centre and from the path's line, before the margin of the piece is
// added. A tree, with margin 0.45, stays 1.3 from a stop and 0.85 from the path; a small prop,
// with 0.1, stays 0.95 and 0.5.
constexpr float kClearOfStops = 0.85f;
constexpr float kClearOfPath = 0.4f;
constexpr float kTreeSpacing = 1.1f;
// Above the chapter's purchase overlay, which lies across the boundary.
constexpr float kGateRise = 0.8f;

constexpr engine::Vec2 kLevelButtonSize{0.9f, 0.9f};
constexpr engine::Vec2 kLevelStarSize{0.32f, 0.32f};
// Offsets from the button's centre, as the stars and friend slots are children of the button.
constexpr engine::Vec2 kStarPlaces[3] = {{-0.34f, 0.5f}, {0, 0.6f}, {0.34f, 0.5f}};
constexpr engine::Vec2 kFriendPlaces[3] = {{-0.62f, -0.2f}, {0.62f, -0.2f}, {0, -0.62f}};
constexpr engine::Vec2 kFriendSize{0.36f, 0.36f};
// The picture fills the frame inside its 4-pixel border (28 of 36 pixels).
constexpr float kFriendPictureShare = 0.76f;
constexpr float kDigitScale = 0.45f;
constexpr engine::Vec2 kOverlaySize{3.8f, 1.2f};

// Returns the renderer so that callers can still change it, as AddScenery does to mirror pieces.
engine::SpriteRenderer& AddSprite(engine::GameObject& object, const std::string& sprite,
                                  engine::Vec2 size, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

// The position is local to the parent, so it is a map position only for direct children of the
// root, which stays where it is created.
engine::GameObject& Piece(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                          engine::Vec2 at) {
    engine::GameObject& object = scene.CreateObject(name, &parent);
    object.transform().SetLocalPosition({at.x, at.y, 0});
    return object;
}

AtlasNumber& AddNumber(engine::Scene& scene, engine::GameObject& parent, engine::Vec2 at,
                       int number, int order) {
    engine::GameObject& object = Piece(scene, parent, "Number", at);
    object.transform().SetLocalScale({kDigitScale, kDigitScale, 1});
    auto& digits = object.AddComponent<AtlasNumber>();
    digits.atlas = DigitAtlas::Shipped();
    digits._orderInLayer = order;
    digits.SetNumber(number);
    return digits;
}

// Each chapter's ground in one piece: a flat colour, so no seam or
// repeat shows however far it stretches.
void AddGrounds(engine::Scene& scene, engine::GameObject& root) {
    for (int chapter = 1; chapter <= MapLayout::kChapters; ++chapter) {
        // The first and last grounds run half a view past the map's ends. Chapter 1 reaches from
        // -4.8 - 4.8 = -9.6 up to chapter 2's start at 31.3, one piece 40.9 high centred at 10.85.
        const float bottom = chapter == 1 ? MapLayout::kMapBottom - MapLayout::kViewHalfHeight
                                          : MapLayout::ChapterBottom(chapter);
        const float top = chapter < MapLayout::kChapters
                              ? MapLayout::ChapterBottom(chapter + 1)
                              : MapLayout::MapTop() + MapLayout::kViewHalfHeight;
        engine::GameObject& piece = Piece(scene, root, "Ground", {0, (bottom + top) / 2});
        AddSprite(piece, kChapterLooks[chapter - 1].ground,
                  {2 * MapLayout::kViewHalfWidth + 1, top - bottom}, kGround);
    }
}

// Whether a point of the map is clear of the path and of every stop.
bool ClearOfPath(engine::Vec2 at, float margin) {
    // Walks the path in steps of a tenth of a level, which are less than 0.2 units apart, well
    // within the smallest clearance, so a piece cannot slip between two samples.
    for (float level = 1; level <= MapLayout::kLevelsOnMap; level += 0.1f) {
        const engine::Vec2 on = MapLayout::LevelPosition(level);
        // The level is a running float sum, so whole levels are recognised with a tolerance. Half
        // a step is wide enough for rounding and too narrow to take in the neighbouring samples.
        const bool stop = std::fabs(level - std::round(level)) < 0.05f;
        if ((at - on).Length() < (stop ? kClearOfStops : kClearOfPath) + margin) return false;
    }
    return true;
}

// Trees, cacti or ponds and the small props of each chapter, scattered
// at random places off the path, so no pattern repeats.
void AddScenery(engine::Scene& scene, engine::GameObject& root) {
    // The layout depends on the exact sequence of draws. A dropped try draws no size or flip, so
    // changing a clearance, a count or the order of draws moves everything placed after it.
    std::minstd_rand random(kScatterSeed);
    std::uniform_real_distribution<float> across(-MapLayout::kViewHalfWidth + 0.2f,
                                                 MapLayout::kViewHalfWidth - 0.2f);
    std::uniform_real_distribution<float> unit(0, 1);
    // Shared by all chapters, so tall pieces also keep their spacing across a chapter boundary.
    std::vector<engine::Vec2> trees;
    for (int chapter = 1; chapter <= MapLayout::kChapters; ++chapter) {
        const ChapterLook& look = kChapterLooks[chapter - 1];
        const float bottom =
            chapter == 1 ? MapLayout::kMapBottom : MapLayout::ChapterBottom(chapter);
        const float top = chapter < MapLayout::kChapters ? MapLayout::ChapterBottom(chapter + 1)
                                                         : MapLayout::MapTop();
        std::uniform_real_distribution<float> along(bottom + 0.3f, top - 0.3f);
        for (int i = 0; i < kPropsPerChapter; ++i) {
            // Braces fix the order of the two draws, x before y; as plain function arguments their
            // order would be left to the compiler.
            const engine::Vec2 at{across(random), along(random)};
            const bool tall = i % 3 == 0;
            if (!ClearOfPath(at, tall ? 0.45f : 0.1f)) continue;
            if (tall && std::any_of(trees.begin(), trees.end(), [at](engine::Vec2 other) {
                    return (other - at).Length() < kTreeSpacing;
                }))
                continue;
            if (tall) trees.push_back(at);
            engine::GameObject& item = Piece(scene, root, tall ? "Scenery" : "Prop", at);
            // Scales each piece between 0.8 and 1.2, so a tree is from 0.72 by 0.88 up to 1.08 by
            // 1.32 units.
            const float size = 0.8f + 0.4f * unit(random);
            if (tall) {
                AddSprite(item, look.scenery, engine::Vec2{0.9f, 1.1f} * size, kScenery).flipX =
                    unit(random) < 0.5f;
            } else {
                // The factor just under 3 keeps the index at 2 or less even if the draw comes out
                // as exactly 1. A draw of 0.5 gives 1.4995, which is prop 1.
                const std::string& prop = look.props[static_cast<int>(unit(random) * 2.999f)];
                AddSprite(item, prop, engine::Vec2{0.3f, 0.3f} * size, kProp).flipX =
                    unit(random) < 0.5f;
            }
        }
    }
}

// Dots between the stops, clear of the buttons and their stars.
void AddPath(engine::Scene& scene, engine::GameObject& root) {
    // Fractional levels put the dots on the same curve as the stops: level 1 gets dots at 1.4, 1.5
    // and 1.6. The loop ends before the last level, as no path leads on from it.
    for (int level = 1; level < MapLayout::kLevelsOnMap; ++level)
        for (float t : {0.4f, 0.5f, 0.6f}) {
            engine::GameObject& dot = Piece(
                scene, root, "PathDot", MapLayout::LevelPosition(static_cast<float>(level) + t));
            AddSprite(dot, "Map/PathDot", {0.18f, 0.18f}, kPath);
        }
}

// A gate across the path where each later chapter begins, and a wavy
// fringe of its ground over the chapter below, so the change is no hard line.
void AddGates(engine::Scene& scene, engine::GameObject& root) {
    for (int chapter = 2; chapter <= MapLayout::kChapters; ++chapter) {
        // The fringe is 0.4 high and centred 0.2 below the boundary, so its upper edge meets the
        // new ground exactly: for chapter 2 it covers y 30.9 to 31.3.
        AddSprite(Piece(scene, root, "ChapterEdge", {0, MapLayout::ChapterBottom(chapter) - 0.2f}),
                  "Map/Chapter" + std::to_string(chapter) + "Edge",
                  {2 * MapLayout::kViewHalfWidth + 1, 0.4f}, kGround);
        // Half a level past the previous chapter's last one, the same point from which
        // ChapterBottom takes its y. Chapter 2 gives 25.5.
        const float lastBefore = static_cast<float>((chapter - 1) * MapLayout::kLevelsPerChapter);
        const engine::Vec2 at = MapLayout::LevelPosition(lastBefore + 0.5f);
        AddSprite(
            Piece(scene, root, "ChapterGate" + std::to_string(chapter), {at.x, at.y + kGateRise}),
            "Map/ChapterGate", {1.6f, 0.96f}, kScenery);
    }
}

// The next level to play: a glowing ring that breathes behind its button
// and a pin that bobs above its stars, in real time.
void MarkCurrent(engine::Scene& scene, engine::GameObject& root, int level) {
    const engine::Vec2 at = MapLayout::LevelPosition(static_cast<float>(level));
    engine::TweenManager& tweens = scene.engine().tweens();
    engine::GameObject& ring = Piece(scene, root, "CurrentLevelRing", at);
    AddSprite(ring, "Map/CurrentRing", {1.2f, 1.2f}, kButton - 1);
    // Both tweens loop without end, going forth and back. The ring, wider than the 0.9 button,
    // grows from 1.2 to about 1.34 units.
    tweens.Scale(ring, {1.12f, 1.12f, 1}, 0.9f)
        .SetEase(engine::Ease::OutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
    // The pin is 0.48 high, so at 1.0 its lower edge is at 0.76, just where the middle star ends
    // (0.6 plus half of 0.32). It only moves up from there, so it does not cover the star.
    engine::GameObject& pin = Piece(scene, root, "CurrentLevelPin", {at.x, at.y + 1.0f});
    AddSprite(pin, "Map/CurrentPin", {0.4f, 0.48f}, kOverlay - 1);
    // The target is a full position under the root, not an offset, so it must repeat the level's x
    // and y.
    tweens.LocalMove(pin, {at.x, at.y + 1.15f, 0}, 0.6f)
        .SetEase(engine::Ease::OutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
}

// Every entry starts out looking locked, with empty stars and hidden friend slots; nothing here
// reads the player's progress. The button is a child of the entry, and the number, stars and slots
// are children of the button, under names from Settings.
engine::GameObject& AddEntry(engine::Scene& scene, engine::GameObject& root, int level,
                             MapSelectionController& controller) {
    engine::GameObject& entry = Piece(scene, root, "Level" + std::to_string(level),
                                      MapLayout::LevelPosition(static_cast<float>(level)));
    engine::GameObject& button = scene.CreateObject(Settings::MapButton, &entry);
    AddSprite(button, MapArt::kButtonLockedSprite, kLevelButtonSize, kButton);
    button.AddComponent<engine::BoxCollider2D>(kLevelButtonSize);
    AddNumber(scene, button, {0, -0.02f}, level, kOnButton);
    const std::string* stars[] = {&Settings::MapStar1, &Settings::MapStar2, &Settings::MapStar3};
    const std::string* friends[] = {&Settings::MapFriend1, &Settings::MapFriend2,
                                    &Settings::MapFriend3};
    for (int i = 0; i < 3; ++i) {
        AddSprite(Piece(scene, button, *stars[i], kStarPlaces[i]), MapArt::kStarEmptySprite,
                  kLevelStarSize, kOnButton);
        engine::GameObject& slot = Piece(scene, button, *friends[i], kFriendPlaces[i]);
        AddSprite(slot, "Map/FriendSlot", kFriendSize, kOnButton);
        AddSprite(Piece(scene, slot, Settings::FriendAvatarContent, {}), "",
                  kFriendSize * kFriendPictureShare, kOnButton + 1);
        // Hiding the slot hides the picture inside it too.
        slot.SetActive(false);
    }
    auto& touch = button.AddComponent<NonCanvasButton>();
    touch.defaultSprite = MapArt::kButtonSprite;
    touch.disableSprite = MapArt::kButtonLockedSprite;
    touch.highlightSprite = MapArt::kButtonPressedSprite;
    // The handler holds its own copy of the level number and a reference that may be empty, in
    // which case the press does nothing.
    touch.onButtonPress.AddListener(
        [owner = engine::Ref<MapSelectionController>(controller), level] {
            if (owner) owner->SelectLevel(level);
        });
    return entry;
}

// The stops of levels not yet made, with a sign at the first of them.
void AddComingSoon(engine::Scene& scene, engine::GameObject& root, int levels) {
    for (int level = levels + 1; level <= MapLayout::kLevelsOnMap; ++level) {
        engine::GameObject& stop =
            Piece(scene, root, "ComingSoon", MapLayout::LevelPosition(static_cast<float>(level)));
        AddSprite(stop, "Map/LevelSoon", {0.7f, 0.7f}, kStop);
    }
    // With every stop playable there is no first stop to come, and levels + 1 would lie past the
    // end of the path.
    if (levels >= MapLayout::kLevelsOnMap) return;
    // A sign board in the middle of the map, above the first stop to come,
    // so the whole line shows on any screen.
    const engine::Vec2 first = MapLayout::LevelPosition(static_cast<float>(levels + 1));
    // With 50 levels the first stop to come is 51 at y 67, so the board stands at y 67.75.
    engine::GameObject& sign = Piece(scene, root, "ComingSoonSign", {0, first.y + 0.75f});
    AddSprite(sign, "Map/SignBoard", {3.6f, 1.6f}, kOverlay - 1);
    const char* lines[] = {"More levels", "coming soon"};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& line =
            Piece(scene, sign, "ComingSoonText", {0, 0.38f - 0.38f * static_cast<float>(i)});
        auto& text = line.AddComponent<engine::Text>();
        text.color = {0.17f, 0.18f, 0.26f, 1};
        text.SetText(lines[i]);
    }
}

// Centred on the boundary, so it covers the path between the two chapters. Both chapters show the
// same price.
engine::GameObject& AddOverlay(engine::Scene& scene, engine::GameObject& root, int chapter,
                               MapSelectionController& controller) {
    engine::GameObject& overlay = Piece(scene, root, "UnlockChapter" + std::to_string(chapter),
                                        {0, MapLayout::ChapterBottom(chapter)});
    AddSprite(overlay, "Map/ChapterLock", kOverlaySize, kOverlay);
    overlay.AddComponent<engine::BoxCollider2D>(kOverlaySize);
    AddNumber(scene, overlay, {0.25f, -0.02f}, Settings::UnlockChapterPrice, kOverlay + 1);
    auto& touch = overlay.AddComponent<NonCanvasButton>();
    touch.onButtonPress.AddListener(
        [owner = engine::Ref<MapSelectionController>(controller), chapter] {
            if (!owner) return;
            // Any chapter other than 2 is taken as chapter 3, which fits the two calls in Build; a
            // further chapter needs its own branch.
            if (chapter == 2)
                owner->UnlockChapter2();
            else
                owner->UnlockChapter3();
        });
    return overlay;
}

}  // namespace

MapArt::Built MapArt::Build(engine::Scene& scene, int levels, MapSelectionController& controller) {
    engine::GameObject& root = scene.CreateObject("Map");
    AddGrounds(scene, root);
    AddScenery(scene, root);
    AddPath(scene, root);
    AddGates(scene, root);
    AddComingSoon(scene, root, levels);
    Built built;
    // Added in rising order, which is what makes entry i stand for level i + 1.
    for (int level = 1; level <= levels; ++level)
        built.entries.emplace_back(AddEntry(scene, root, level, controller));
    // Read once while building, so the mark does not follow later progress by itself. A highest
    // level of 12 marks 13; once the last playable level is the highest, nothing is marked.
    const int current = UserData::Instance().HightestLevel() + 1;
    if (current >= 1 && current <= levels) MarkCurrent(scene, root, current);
    // Both overlays are made whatever the player already owns; the caller gets the references to
    // manage them.
    built.unlockChapter2 = AddOverlay(scene, root, 2, controller);
    built.unlockChapter3 = AddOverlay(scene, root, 3, controller);
    return built;
}

}  // namespace taptail
