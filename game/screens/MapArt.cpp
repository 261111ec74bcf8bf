#include "game/screens/MapArt.h"

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"
#include "game/screens/MapLayout.h"
#include "game/screens/MapSelectionController.h"
#include "game/util/AtlasNumber.h"
#include "game/util/NonCanvasButton.h"

namespace taptail {
namespace {

enum Order {
    kGround = 0,
    kScenery = 1,
    kPath = 2,
    kStop = 3,
    kButton = 5,
    kOnButton = 6,
    kOverlay = 8
};

struct ChapterLook {
    std::string ground;
    std::string scenery;
};

const ChapterLook kLooks[MapLayout::kChapters] = {
    {"Map/MeadowGround", "Map/Tree"},
    {"Map/DesertGround", "Map/Cactus"},
    {"Map/LavaGround", "Map/Crystal"},
};

constexpr engine::Vec2 kButtonSize{0.9f, 0.9f};
constexpr engine::Vec2 kStarSize{0.32f, 0.32f};
constexpr engine::Vec2 kStarPlaces[3] = {{-0.34f, 0.5f}, {0, 0.6f}, {0.34f, 0.5f}};
constexpr engine::Vec2 kFriendPlaces[3] = {{-0.62f, -0.2f}, {0.62f, -0.2f}, {0, -0.62f}};
constexpr engine::Vec2 kFriendSize{0.36f, 0.36f};
constexpr float kDigitScale = 0.45f;
constexpr engine::Vec2 kOverlaySize{3.8f, 1.2f};
constexpr float kSceneryX = 2.05f;

engine::SpriteRenderer& AddSprite(engine::GameObject& object, const std::string& sprite,
                                  engine::Vec2 size, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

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

// Each chapter's ground, cut into screen-sized pieces stretched to fit it.
void AddGrounds(engine::Scene& scene, engine::GameObject& root) {
    const float viewHeight = 2 * MapLayout::kViewHalfHeight;
    for (int chapter = 1; chapter <= MapLayout::kChapters; ++chapter) {
        const float bottom = MapLayout::ChapterBottom(chapter);
        const float top = chapter < MapLayout::kChapters ? MapLayout::ChapterBottom(chapter + 1)
                                                         : MapLayout::MapTop();
        const int pieces = std::max(1, static_cast<int>(std::ceil((top - bottom) / viewHeight)));
        const float height = (top - bottom) / static_cast<float>(pieces);
        for (int i = 0; i < pieces; ++i) {
            engine::GameObject& piece =
                Piece(scene, root, "Ground", {0, bottom + height * (static_cast<float>(i) + 0.5f)});
            AddSprite(piece, kLooks[chapter - 1].ground, {2 * MapLayout::kViewHalfWidth, height},
                      kGround);
        }
    }
}

// Scenery beside every other stop, on the side the path swings away from.
void AddScenery(engine::Scene& scene, engine::GameObject& root) {
    for (int level = 1; level <= MapLayout::kLevelsOnMap; level += 2) {
        const engine::Vec2 stop = MapLayout::LevelPosition(static_cast<float>(level));
        const float side = stop.x > 0 ? -1.0f : 1.0f;
        engine::GameObject& item =
            Piece(scene, root, "Scenery", {side * kSceneryX, stop.y + 0.35f});
        AddSprite(item, kLooks[MapLayout::ChapterOf(level) - 1].scenery, {0.9f, 1.1f}, kScenery);
    }
}

void AddPath(engine::Scene& scene, engine::GameObject& root) {
    for (int level = 1; level < MapLayout::kLevelsOnMap; ++level)
        for (float t : {0.25f, 0.5f, 0.75f}) {
            engine::GameObject& dot = Piece(
                scene, root, "PathDot", MapLayout::LevelPosition(static_cast<float>(level) + t));
            AddSprite(dot, "Map/PathDot", {0.22f, 0.22f}, kPath);
        }
}

engine::GameObject& AddEntry(engine::Scene& scene, engine::GameObject& root, int level,
                             MapSelectionController& controller) {
    engine::GameObject& entry = Piece(scene, root, "Level" + std::to_string(level),
                                      MapLayout::LevelPosition(static_cast<float>(level)));
    engine::GameObject& button = scene.CreateObject(Settings::MapButton, &entry);
    AddSprite(button, MapArt::kButtonLockedSprite, kButtonSize, kButton);
    button.AddComponent<engine::BoxCollider2D>(kButtonSize);
    AddNumber(scene, button, {0, -0.02f}, level, kOnButton);
    const std::string* stars[] = {&Settings::MapStar1, &Settings::MapStar2, &Settings::MapStar3};
    const std::string* friends[] = {&Settings::MapFriend1, &Settings::MapFriend2,
                                    &Settings::MapFriend3};
    for (int i = 0; i < 3; ++i) {
        AddSprite(Piece(scene, button, *stars[i], kStarPlaces[i]), MapArt::kStarEmptySprite,
                  kStarSize, kOnButton);
        engine::GameObject& slot = Piece(scene, button, *friends[i], kFriendPlaces[i]);
        AddSprite(slot, "Map/FriendSlot", kFriendSize, kOnButton);
        AddSprite(Piece(scene, slot, Settings::FriendAvatarContent, {}), "", kFriendSize * 0.8f,
                  kOnButton + 1);
        slot.SetActive(false);
    }
    auto& touch = button.AddComponent<NonCanvasButton>();
    touch.defaultSprite = MapArt::kButtonSprite;
    touch.disableSprite = MapArt::kButtonLockedSprite;
    touch.highlightSprite = MapArt::kButtonPressedSprite;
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
    if (levels >= MapLayout::kLevelsOnMap) return;
    const engine::Vec2 first = MapLayout::LevelPosition(static_cast<float>(levels + 1));
    engine::GameObject& sign = Piece(scene, root, "ComingSoonSign", {first.x, first.y + 0.6f});
    auto& text = sign.AddComponent<engine::Text>();
    text.SetText("More levels coming soon");
}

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
    AddComingSoon(scene, root, levels);
    Built built;
    for (int level = 1; level <= levels; ++level)
        built.entries.emplace_back(AddEntry(scene, root, level, controller));
    built.unlockChapter2 = AddOverlay(scene, root, 2, controller);
    built.unlockChapter3 = AddOverlay(scene, root, 3, controller);
    return built;
}

}  // namespace taptail
