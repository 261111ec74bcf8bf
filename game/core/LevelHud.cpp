#include "game/core/LevelHud.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boosters/ToolkitManager.h"
#include "game/boosters/ToolkitTemplates.h"
#include "game/core/GUIController.h"
#include "game/core/ScreenMarker.h"
#include "game/core/Settings.h"
#include "game/core/SprintButton.h"
#include "game/screens/PopupLayout.h"

namespace taptail {
namespace {

// Canvas reference units (1080 x 1920). The top band holds the score and
// scoin on the left, the star slots in the middle and the menu on the right.
constexpr float kMargin = 30;
constexpr engine::Vec2 kScoreSize{320, 100};
constexpr float kScoreFont = 64;
constexpr float kScoinFont = 48;
constexpr engine::Vec2 kScoinIcon{64, 64};
constexpr engine::Vec2 kMenuSize{140, 140};
constexpr engine::Vec2 kSprintSize{220, 220};
constexpr engine::Vec2 kCheatSize{220, 100};
constexpr engine::Vec2 kMarkerSize{170, 170};

// An element pinned to a corner of its parent (corner as anchor and pivot).
engine::RectTransform& Pinned(engine::GameObject& object, engine::Vec2 corner, engine::Vec2 offset,
                              engine::Vec2 size) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(corner, corner);
    rect.pivot = corner;
    rect.anchoredPosition = offset;
    rect.sizeDelta = size;
    return rect;
}

engine::Text& CornerLabel(engine::GameObject& canvas, const std::string& name, engine::Vec2 offset,
                          float fontSize) {
    engine::GameObject& object = canvas.scene().CreateObject(name, &canvas);
    Pinned(object, {0, 1}, offset, kScoreSize);
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = engine::TextAlign::Left;
    text.SetText("0");
    return text;
}

engine::GameObject& CornerPicture(engine::GameObject& canvas, const std::string& name,
                                  const std::string& sprite, engine::Vec2 corner,
                                  engine::Vec2 offset, engine::Vec2 size) {
    engine::GameObject& object = canvas.scene().CreateObject(name, &canvas);
    Pinned(object, corner, offset, size);
    object.AddComponent<engine::Image>().sprite = sprite;
    return object;
}

using Control = void (GUIController::*)();

engine::Button& CornerButton(engine::GameObject& canvas, const std::string& name,
                             const std::string& sprite, engine::Vec2 corner, engine::Vec2 offset,
                             engine::Vec2 size, GUIController& hud, Control control) {
    engine::GameObject& object = CornerPicture(canvas, name, sprite, corner, offset, size);
    return PopupLayout::Wire(object.AddComponent<engine::Button>(), hud, control);
}

void AddCheats(engine::GameObject& canvas, GUIController& hud) {
    const struct {
        const std::string& name;
        const char* caption;
        Control control;
        float x;
    } cheats[] = {{LevelHud::kAddLifeButton, "+Life", &GUIController::AddLife, kMargin},
                  {LevelHud::kFinishLevelButton, "Win", &GUIController::FinishThisLevel,
                   2 * kMargin + kCheatSize.x}};
    for (const auto& cheat : cheats) {
        engine::Button& button =
            CornerButton(canvas, cheat.name, PopupLayout::kButtonSprite, {0, 0}, {cheat.x, kMargin},
                         kCheatSize, hud, cheat.control);
        PopupLayout::Label(button.gameObject(), "Caption", {0, 4}, kCheatSize,
                           PopupLayout::kButtonFontSize, cheat.caption)
            .color = engine::Color::White();
    }
}

engine::Prefab Marker(const std::string& kind, engine::Color tint) {
    return {kind, [kind, tint](engine::GameObject& root) {
                root.SetTag(kind);
                root.AddComponent<engine::Canvas>().sortingOrder = LevelHud::kMarkerOrder;
                root.AddComponent<ScreenMarker>();
                engine::GameObject& ring = root.scene().CreateObject("Ring", &root);
                Pinned(ring, {0, 0}, {0, 0}, kMarkerSize).pivot = {0.5f, 0.5f};
                auto& image = ring.AddComponent<engine::Image>();
                image.sprite = "HUD/Highlight";
                image.color = tint;
                image.raycastTarget = false;
            }};
}

engine::Prefab DimOverlay() {
    return {Settings::BGCanvasPool, [](engine::GameObject& root) {
                root.SetTag(Settings::BGCanvasPool);
                root.AddComponent<engine::Canvas>().sortingOrder = LevelHud::kDimOrder;
                engine::GameObject& dim = root.scene().CreateObject("Dim", &root);
                auto& rect = dim.AddComponent<engine::RectTransform>();
                rect.SetAnchors({0, 0}, {1, 1});
                rect.sizeDelta = {0, 0};
                auto& image = dim.AddComponent<engine::Image>();
                image.sprite = PopupLayout::kDimSprite;
                // Faded in by the menu; it takes the taps meant for the board.
                image.color = {0, 0, 0, 0};
            }};
}

}  // namespace

GUIController& LevelHud::Build(engine::Scene& scene, ToolkitManager& toolkits) {
    engine::GameObject& canvas = scene.CreateObject(kCanvasName);
    canvas.AddComponent<engine::Canvas>().sortingOrder = kHudOrder;
    auto& hud = canvas.AddComponent<GUIController>();

    hud.scoreText =
        &CornerLabel(canvas, GUIController::ScoreTextName, {kMargin, -kMargin}, kScoreFont);
    CornerPicture(canvas, "ScoinIcon", "Map/CoinIcon", {0, 1}, {kMargin, -140}, kScoinIcon);
    hud.scoinText = &CornerLabel(canvas, GUIController::ScoinTextName,
                                 {kMargin + kScoinIcon.x + 14, -132}, kScoinFont);

    engine::Button& menu =
        CornerButton(canvas, GUIController::MenuButtonName, hud.menuDefault, {1, 1},
                     {-kMargin, -kMargin}, kMenuSize, hud, &GUIController::OnButtonMenu);
    menu.gameObject().SetTag(Settings::MenuButtonTag);
    // The settings popup wires this button once it exists.
    CornerButton(canvas, kSettingButton, "HUD/SettingButton", {1, 1},
                 {-2 * kMargin - kMenuSize.x, -kMargin}, kMenuSize, hud,
                 &GUIController::OpenSetting)
        .gameObject()
        .SetActive(false);

    engine::GameObject& sprint = CornerPicture(canvas, kSprintButton, "HUD/SprintButton", {1, 0},
                                               {-kMargin, kMargin}, kSprintSize);
    sprint.AddComponent<SprintButton>();
    if (cheatsEnabled) AddCheats(canvas, hud);

    engine::GameObject& holder =
        ToolkitTemplates::BuildPanel(canvas, static_cast<int>(toolkits.listToolkitType.size()));
    toolkits.toolkitHolder = &holder;
    toolkits.toolkitPanel = holder.parent();
    toolkits.setting = ToolkitTemplates::Setting();
    ToolkitTemplates::BuildTutorialArrows(menu.gameObject(), *holder.parent());
    ToolkitTemplates::BuildOverlays(scene);
    return hud;
}

std::vector<engine::Prefab> LevelHud::PoolTemplates() {
    return {DimOverlay(), Marker(Settings::StarHighlightPool, {1, 0.9f, 0.3f, 1}),
            Marker(Settings::ReverseHighlightPool, {0.75f, 0.5f, 1, 1}),
            Marker(Settings::StarFragmentHighlightPool, {1, 0.95f, 0.6f, 1}),
            Marker(Settings::ShieldHighlightPool, {0.45f, 0.85f, 1, 1})};
}

}  // namespace taptail
