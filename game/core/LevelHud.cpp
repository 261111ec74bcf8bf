/*
 * Assembles a level's controls and describes the overlays its object pool can create. Build makes
 * the HUD canvas with its GUIController first, because the buttons are wired to that controller
 * even where they sit on the band's canvas. It then adds the coin counter, menu, setting and
 * sprint controls to the band, and the toolkit panel to its own canvas, handing the panel to the
 * ToolkitManager. PoolTemplates is separate: it returns recipes that create objects only when they
 * are run.
 */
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
#include "game/core/HudBand.h"
#include "game/core/ScreenMarker.h"
#include "game/core/Settings.h"
#include "game/core/SprintButton.h"
#include "game/screens/PopupLayout.h"

namespace taptail {
namespace {

// Canvas reference units (1080 x 1920). The top band holds the score and
// scoin on the left, the star slots in the middle and the menu on the right.
constexpr float kMargin = 30;
// Screen pixels, in the band.
constexpr float kMenuPixels = 72;
constexpr float kScoinIconPixels = 32;
constexpr float kScoinTextPixels = 70;
constexpr float kScoinFont = 44;
// Canvas units again, not pixels: these sizes go through Pinned, which doesn't scale them as
// HudBand::Place does.
constexpr engine::Vec2 kCheatSize{220, 100};
constexpr engine::Vec2 kMarkerSize{170, 170};

// An element pinned to a corner of its parent (corner as anchor and pivot).
engine::RectTransform& Pinned(engine::GameObject& object, engine::Vec2 corner, engine::Vec2 offset,
                              engine::Vec2 size) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    // With the same corner as anchor and pivot, the offset is the gap between the parent's corner
    // and the element's. At {0, 0}, an offset of (30, 142) leaves 30 units to the left and 142
    // below.
    rect.SetAnchors(corner, corner);
    rect.pivot = corner;
    rect.anchoredPosition = offset;
    rect.sizeDelta = size;
    return rect;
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
    // The control is a member function of GUIController, called on the hud passed here, so that
    // controller has to exist before the button is wired.
    return PopupLayout::Wire(object.AddComponent<engine::Button>(), hud, control);
}

void AddCheats(engine::GameObject& canvas, GUIController& hud) {
    const struct {
        const std::string& name;
        const char* caption;
        Control control;
        // The names are references to LevelHud's static strings, so nothing is copied and they
        // outlive the table. The second x is 2 * 30 + 220 = 280, which leaves a gap of 30 after
        // the first button, ending at 250.
        float x;
    } cheats[] = {{LevelHud::kAddLifeButton, "+Life", &GUIController::AddLife, kMargin},
                  {LevelHud::kFinishLevelButton, "Win", &GUIController::FinishThisLevel,
                   2 * kMargin + kCheatSize.x}};
    for (const auto& cheat : cheats) {
        engine::Button& button = CornerButton(
            canvas, cheat.name, PopupLayout::kButtonSprite, {0, 0},
            {cheat.x, kMargin + 2 * HudBand::kPromptStripHeight}, kCheatSize, hud, cheat.control);
        PopupLayout::Label(button.gameObject(), "Caption", {0, 4}, kCheatSize,
                           PopupLayout::kButtonFontSize, cheat.caption)
            .color = engine::Color::White();
    }
}

engine::Prefab Marker(const std::string& kind, engine::Color tint) {
    // The lambda copies kind and tint because it runs after Marker has returned; references to the
    // parameters would dangle by then.
    return {kind, [kind, tint](engine::GameObject& root) {
                root.SetTag(kind);
                root.AddComponent<engine::Canvas>().sortingOrder = LevelHud::kMarkerOrder;
                root.AddComponent<ScreenMarker>();
                engine::GameObject& ring = root.scene().CreateObject("Ring", &root);
                // Replaces the corner pivot that Pinned has set, so the ring's position means its
                // centre and not its lower left corner.
                Pinned(ring, {0, 0}, {0, 0}, kMarkerSize).pivot = {0.5f, 0.5f};
                auto& image = ring.AddComponent<engine::Image>();
                image.sprite = "HUD/Highlight";
                image.color = tint;
                // Lets taps pass through the ring to whatever lies under it, unlike the dim
                // picture below.
                image.raycastTarget = false;
            }};
}

engine::Prefab DimOverlay() {
    return {Settings::BGCanvasPool, [](engine::GameObject& root) {
                root.SetTag(Settings::BGCanvasPool);
                root.AddComponent<engine::Canvas>().sortingOrder = LevelHud::kDimOrder;
                engine::GameObject& dim = root.scene().CreateObject("Dim", &root);
                auto& rect = dim.AddComponent<engine::RectTransform>();
                // Anchors at opposite corners with a zero sizeDelta stretch the picture over its
                // whole parent, whatever the screen's size.
                rect.SetAnchors({0, 0}, {1, 1});
                rect.sizeDelta = {0, 0};
                auto& image = dim.AddComponent<engine::Image>();
                image.sprite = PopupLayout::kDimSprite;
                // Faded in by the menu; it takes the taps meant for the board.
                image.color = {0, 0, 0, 0};
            }};
}

}  // namespace

GUIController& LevelHud::Build(engine::Scene& scene, engine::GameObject& band,
                               ToolkitManager& toolkits) {
    engine::GameObject& canvas = scene.CreateObject(kCanvasName);
    canvas.AddComponent<engine::Canvas>().sortingOrder = kHudOrder;
    auto& hud = canvas.AddComponent<GUIController>();

    // The band's scoin slot: the coin, then the count.
    const engine::Vec2 scoin = HudBand::kScoinSlot;
    // Around the slot's centre at x = 476, the coin is centred at 444 and covers 428 to 460. The
    // count is centred at 476 + 16 - 4 = 488 and its box covers 453 to 523, inside the 540 pixel
    // screen. Widening either one shifts this balance.
    HudBand::Place(band, "ScoinIcon", scoin - engine::Vec2{kScoinIconPixels, 0},
                   {kScoinIconPixels, kScoinIconPixels})
        .AddComponent<engine::Image>()
        .sprite = "Map/CoinIcon";
    auto& scoinText = HudBand::Place(band, GUIController::ScoinTextName,
                                     scoin + engine::Vec2{kScoinIconPixels / 2 - 4, 0},
                                     {kScoinTextPixels, kScoinIconPixels})
                          .AddComponent<engine::Text>();
    scoinText.fontSize = kScoinFont;
    scoinText.color = HudBand::kInk;
    scoinText.SetText("0");
    // The controller gets the text it is to write to; the label itself belongs to the band's
    // canvas, not to the controller's.
    hud.scoinText = &scoinText;

    engine::GameObject& menuObject = HudBand::Place(
        band, GUIController::MenuButtonName, HudBand::kMenuButtonSlot, {kMenuPixels, kMenuPixels});
    menuObject.SetTag(Settings::MenuButtonTag);
    // The sprite comes from the controller, another reason to create it before the menu button.
    // The button belongs to the band's canvas and so takes that canvas's sorting order, not
    // kHudOrder.
    menuObject.AddComponent<engine::Image>().sprite = hud.menuDefault;
    engine::Button& menu = PopupLayout::Wire(menuObject.AddComponent<engine::Button>(), hud,
                                             &GUIController::OnButtonMenu);
    // The settings and sprint controls sit at the ends of the prompt strip,
    // clear of the board and of the prompt.
    const engine::Vec2 stripControl{HudBand::kStripControlPixels, HudBand::kStripControlPixels};
    engine::GameObject& setting =
        HudBand::Place(band, kSettingButton, HudBand::kSettingSlot, stripControl);
    setting.AddComponent<engine::Image>().sprite = "HUD/SettingButton";
    PopupLayout::Wire(setting.AddComponent<engine::Button>(), hud, &GUIController::OpenSetting);

    engine::GameObject& sprint =
        HudBand::Place(band, kSprintButton, HudBand::kSprintSlot, stripControl);
    sprint.AddComponent<engine::Image>().sprite = "HUD/SprintButton";
    // Unlike the menu and the setting, this control isn't wired to the GUIController; its
    // behaviour comes from its own component.
    sprint.AddComponent<SprintButton>();
    // Read once here: changing the switch later neither adds the buttons to a HUD already built
    // nor removes them.
    if (cheatsEnabled) AddCheats(canvas, hud);

    // The number of toolkits is taken now, so listToolkitType must be filled before Build is
    // called.
    engine::GameObject& holder =
        ToolkitTemplates::BuildPanel(canvas, static_cast<int>(toolkits.listToolkitType.size()));
    toolkits.toolkitHolder = &holder;
    // BuildPanel returns the inner holder, and the panel is its parent. That parent must exist,
    // since it is dereferenced for the tutorial arrows below.
    toolkits.toolkitPanel = holder.parent();
    toolkits.setting = ToolkitTemplates::Setting();
    ToolkitTemplates::BuildTutorialArrows(menu.gameObject(), *holder.parent());
    ToolkitTemplates::BuildOverlays(scene);
    return hud;
}

std::vector<engine::Prefab> LevelHud::PoolTemplates() {
    // The markers differ only in pool name and tint. The name also becomes the object's tag, so
    // the two stay equal.
    return {DimOverlay(), Marker(Settings::StarHighlightPool, {1, 0.9f, 0.3f, 1}),
            Marker(Settings::ReverseHighlightPool, {0.75f, 0.5f, 1, 1}),
            Marker(Settings::StarFragmentHighlightPool, {1, 0.95f, 0.6f, 1}),
            Marker(Settings::ShieldHighlightPool, {0.45f, 0.85f, 1, 1})};
}

}  // namespace taptail
