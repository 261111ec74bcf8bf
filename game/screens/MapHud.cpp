/*
 * Builds the map's canvas in two parts: a full-screen viewport that turns dragging into camera
 * movement, and the bar, buttons and labels over it. Every control calls a member function of the
 * controller, wired through PopupLayout. The parts that change later are returned in Built. The
 * sign-in button, player's picture and name, and survival button are created inactive, so whoever
 * holds Built must show them when they apply.
 */
#include "game/screens/MapHud.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/CameraMovement.h"
#include "game/core/Settings.h"
#include "game/screens/MapLayout.h"
#include "game/screens/MapScrollRect.h"
#include "game/screens/MapSelectionController.h"
#include "game/screens/PopupLayout.h"
#include "game/screens/SettingsPopupTemplates.h"
#include "game/screens/StringConstrain.h"

namespace taptail {
namespace {

constexpr float kBarHeight = 200;
constexpr float kHudIconSize = 100;
constexpr float kPlusSize = 84;
constexpr float kSkinButtonSize = 170;
constexpr float kValueFont = 56;
constexpr float kHudSmallFont = 36;
constexpr engine::Vec2 kValueSize{170, 80};
// At the right edge, where the level path leaves the most room.
constexpr engine::Vec2 kSurvivalAt{395, -165};
constexpr engine::Vec2 kSurvivalSize{250, 110};
constexpr float kSurvivalFont = 40;
constexpr float kSurvivalBestFont = 30;
// The sign-in button and the picture with the name take up the same stretch under the bar, so only
// one of the two should be active. Measured from their centres, the button covers x -35 to 215,
// the picture -75 to 15 and the name 40 to 250, which ends short of the survival button at 270.
constexpr engine::Vec2 kLoginAt{90, -150};
constexpr engine::Vec2 kLoginSize{250, 90};
constexpr float kLoginFont = 44;
constexpr float kAvatarSize = 90;
constexpr engine::Vec2 kAvatarAt{-30, -150};
constexpr engine::Vec2 kPlayerNameAt{145, -150};
constexpr engine::Vec2 kNameSize{210, 60};
constexpr float kPlayerNameFont = 38;

// Anchored to opposite corners with no extra size, so the object takes its parent's size on any
// screen.
engine::GameObject& Stretched(engine::Scene& scene, const std::string& name,
                              engine::GameObject& parent) {
    engine::GameObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.sizeDelta = {0, 0};
    return object;
}

// Shows "0" until a real value is written to it.
engine::Text& Value(engine::GameObject& bar, const std::string& name, engine::Vec2 at,
                    float fontSize = kValueFont) {
    engine::Text& label = PopupLayout::Label(bar, name, at, kValueSize, fontSize, "0");
    label.color = engine::Color::White();
    return label;
}

using MapControl = void (MapSelectionController::*)();

engine::Button& ControlButton(engine::GameObject& parent, const std::string& name,
                              const std::string& sprite, engine::Vec2 at, engine::Vec2 size,
                              MapSelectionController& controller, MapControl control) {
    return PopupLayout::Wire(PopupLayout::PictureButton(parent, name, sprite, at, size), controller,
                             control);
}

// Ties the scrolled panel, the scroll limits and the camera together. All three use MapLayout's
// scale, so changing it in one place alone would let the map drift from the finger.
MapHud::Built BuildViewport(engine::Scene& scene, engine::GameObject& canvas,
                            CameraMovement& cameraMovement) {
    engine::GameObject& viewport = Stretched(scene, "MapViewport", canvas);
    // No picture, but it takes the touches that scroll the map.
    viewport.AddComponent<engine::Image>();
    engine::GameObject& content = scene.CreateObject("mapContentPanel", &viewport);
    auto& rect = content.AddComponent<engine::RectTransform>();
    // Anchor and pivot are both at the bottom centre, so an anchored y of 0 puts the panel's lower
    // edge on the viewport's, and scrolling up the map makes the y negative.
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.pivot = {0.5f, 0};
    // The map is 102.8 + 4.8 = 107.6 units high, which at 0.005 units each makes 21520 reference
    // units.
    rect.sizeDelta = {engine::Canvas::kReferenceResolution.x,
                      (MapLayout::MapTop() - MapLayout::kMapBottom) / MapLayout::kWorldPerScroll};
    auto& scroll = viewport.AddComponent<MapScrollRect>();
    scroll.content = rect;
    scroll.cameraMovement = cameraMovement;
    // Lowest is the top of the map: (102.8 - 4.8) / -0.005 = -19600, the panel's height less one
    // screen of 1920. Highest is 0, the bottom screen.
    scroll.lowest = MapLayout::LowestScroll();
    scroll.highest = MapLayout::HighestScroll();
    cameraMovement.distance = MapLayout::kWorldPerScroll;
    cameraMovement.topAnchoredY = MapLayout::kScrollAtCameraZero;
    // Reads the panel's position anew at each call. The reference is tested first, so without a
    // panel the camera gets the bottom screen's scroll.
    cameraMovement.container = [panel = engine::Ref<engine::RectTransform>(rect)] {
        return panel ? panel->anchoredPosition.y : MapLayout::kScrollAtCameraZero;
    };
    // Only the scrolling parts are filled in here; Build adds the rest to the same value.
    MapHud::Built built;
    built.scrollRect = scroll;
    built.mapContentPanel = rect;
    return built;
}

}  // namespace

MapHud::Built MapHud::Build(engine::Scene& scene, MapSelectionController& controller,
                            CameraMovement& cameraMovement) {
    engine::GameObject& canvas = scene.CreateObject("MapCanvas");
    canvas.AddComponent<engine::Canvas>();
    Built built = BuildViewport(scene, canvas, cameraMovement);

    engine::GameObject& bar = scene.CreateObject("TopBar", &canvas);
    auto& barRect = bar.AddComponent<engine::RectTransform>();
    // Stretched along the top edge and hung from it by the pivot, so the bar spans any width and
    // reaches 200 units down.
    barRect.SetAnchors({0, 1}, {1, 1});
    barRect.pivot = {0.5f, 1};
    barRect.sizeDelta = {0, kBarHeight};
    bar.AddComponent<engine::Image>().sprite = "Map/TopBar";

    const engine::Vec2 icon{kHudIconSize, kHudIconSize};
    const engine::Vec2 plus{kPlusSize, kPlusSize};
    PopupLayout::Picture(bar, "EnergyIcon", "Map/EnergyIcon", {-470, 10}, icon);
    built.energyText = Value(bar, "EnergyValue", {-360, 10});
    ControlButton(bar, "EnergyPlusButton", "Map/PlusButton", {-250, 10}, plus, controller,
                  &MapSelectionController::OpenPopupSuggestEnergy);

    PopupLayout::Picture(bar, "CoinIcon", "Map/CoinIcon", {-130, 10}, icon);
    built.coinText = Value(bar, Settings::ScoinValue, {0, 10});
    ControlButton(bar, "ScoinPlusButton", "Map/PlusButton", {120, 10}, plus, controller,
                  &MapSelectionController::OpenPopupSuggestCoin);
    ControlButton(bar, "VideoCoinsButton", "Map/VideoButton", {235, 10}, {110, 84}, controller,
                  &MapSelectionController::watchVideoCoins);

    PopupLayout::Picture(bar, "StarIcon", "Map/StarFilled", {350, 25}, {80, 80});
    // The star and score totals are not returned in Built; their objects can be told by the names
    // from Settings.
    Value(bar, Settings::AllStarValue, {455, 25});
    // The total score under the star total, named so it is not read as stars.
    engine::Text& scoreLabel =
        PopupLayout::Label(bar, "AllScoreLabel", {300, -50}, {130, 60}, kHudSmallFont, "Score");
    scoreLabel.color = {0.78f, 0.74f, 0.95f, 1};
    Value(bar, Settings::AllScoreValue, {452, -50}, kHudSmallFont);

    // The skin catalogue, at hand in the bottom-left corner.
    engine::GameObject& skin = scene.CreateObject("SkinButton", &canvas);
    // A child of the canvas rather than of the bar. Anchor and pivot share the lower-left corner,
    // so the offset of 30 is a plain margin on every screen size.
    auto& skinRect = skin.AddComponent<engine::RectTransform>();
    skinRect.SetAnchors({0, 0}, {0, 0});
    skinRect.pivot = {0, 0};
    skinRect.anchoredPosition = {30, 30};
    skinRect.sizeDelta = {kSkinButtonSize, kSkinButtonSize};
    skin.AddComponent<engine::Image>().sprite = "Map/SkinButton";
    PopupLayout::Wire(skin.AddComponent<engine::Button>(), controller,
                      &MapSelectionController::OpenPopupChangeSkin);

    // Under the bar, from the left: settings and statistics, then the
    // score and star leaderboards.
    ControlButton(bar, "SettingButton", "Map/SettingButton", {-470, -150}, plus, controller,
                  &MapSelectionController::OpenSetting);
    ControlButton(bar, "StatsButton", "Map/StatsButton", {-360, -150}, plus, controller,
                  &MapSelectionController::OpenPopupStats);
    ControlButton(bar, "ScoreLeaderboardButton", "Map/ScoreBoardButton", {-250, -150}, plus,
                  controller, &MapSelectionController::ShowScoresLeaderboard);
    ControlButton(bar, "StarLeaderboardButton", "Map/StarBoardButton", {-140, -150}, plus,
                  controller, &MapSelectionController::ShowStarsLeaderboard);
    // Between the leaderboards and the survival button: the sign-in while
    // signed out, the player's picture and name while signed in.
    engine::Button& login = ControlButton(bar, "loginFBBtn", PopupLayout::kButtonSprite, kLoginAt,
                                          kLoginSize, controller, &MapSelectionController::LoginFB);
    // The caption is a child of the button, so it is shown and hidden along with it.
    PopupLayout::Label(login.gameObject(), "Caption", {0, 4}, kLoginSize, kLoginFont,
                       StringConstrain::MapSignInCaption)
        .color = engine::Color::White();
    login.gameObject().SetActive(false);
    built.loginFBBtn = login.gameObject();
    engine::GameObject& avatar =
        PopupLayout::Element(bar, "PlayerAvatar", kAvatarAt, {kAvatarSize, kAvatarSize});
    PopupLayout::Picture(avatar, "Avatar", SettingsPopupTemplates::kAvatarSprite, {0, 0},
                         {kAvatarSize, kAvatarSize});
    avatar.SetActive(false);
    built.avatar = avatar.GetComponent<engine::RectTransform>();
    // Created without a text. Left alignment keeps a short name next to the picture instead of
    // centred in its box.
    engine::Text& name =
        PopupLayout::Label(bar, "PlayerName", kPlayerNameAt, kNameSize, kPlayerNameFont);
    name.alignment = engine::TextAlign::Left;
    name.color = engine::Color::White();
    name.gameObject().SetActive(false);
    built.username = name;

    // Survival play, shown once it is open.
    engine::Button& survival =
        ControlButton(bar, "SurvivalButton", PopupLayout::kButtonSprite, kSurvivalAt, kSurvivalSize,
                      controller, &MapSelectionController::PlaySurvival);
    engine::Text& caption =
        PopupLayout::Label(survival.gameObject(), "SurvivalText", {0, 12}, {230, 54}, kSurvivalFont,
                           StringConstrain::SurvivalButtonCaption);
    caption.color = engine::Color::White();
    // Starts with a best score of 0 and is returned in Built so that the real one can be written
    // in.
    engine::Text& best =
        PopupLayout::Label(survival.gameObject(), "SurvivalBestValue", {0, -30}, {230, 40},
                           kSurvivalBestFont, StringConstrain::BestScoreFormat(0));
    best.color = engine::Color::White();
    survival.gameObject().SetActive(false);
    built.survivalButton = survival.gameObject();
    built.survivalBestText = best;
    return built;
}

}  // namespace taptail
