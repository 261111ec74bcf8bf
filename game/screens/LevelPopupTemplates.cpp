/*
 * Builds the popups for starting a level, finishing it and losing it. Each builder makes a frame,
 * adds the popup's controller to the root, then creates the texts, pictures and buttons and hands
 * the controller the ones it needs. Buttons are wired straight to controller methods, so what a
 * press does is decided there and not here. Captions that do not change are left out of the
 * controllers, and values start at "0".
 */
#include "game/screens/LevelPopupTemplates.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"
#include "game/screens/LeaderboardPopupTemplates.h"
#include "game/screens/PopupFinishLevelController.h"
#include "game/screens/PopupGameOverController.h"
#include "game/screens/PopupLayout.h"
#include "game/screens/PopupManager.h"
#include "game/screens/PopupPlayLevelController.h"
#include "game/screens/StarDisplay.h"
#include "game/screens/StringConstrain.h"

namespace taptail {
namespace {

constexpr float kGameOverFontSize = 64;

const std::string kFolder = "UI/LevelPopup/";
constexpr float kStarSize = 190;
constexpr engine::Vec2 kButtonSize{340, 150};
constexpr engine::Vec2 kIconSize{130, 130};
void BuildPlayLevel(engine::GameObject& root) {
    constexpr engine::Vec2 panelSize{860, 1000};
    engine::GameObject& panel = PopupLayout::Frame(root, panelSize, "Level");
    auto& controller = root.AddComponent<PopupPlayLevelController>();
    // Taken before AddLevelRankings puts a second frame under the same root, so the level popup's
    // title is the only one there.
    controller._levelText = PopupLayout::TitleLabel(root);
    controller.starUIs = &StarDisplay::Build(panel, kStarSize, 260);
    PopupLayout::Label(panel, "BestScoreCaption", {0, 60}, {700, 80}, PopupLayout::kBodyFontSize,
                       "Best score");
    controller.scoreValue = &PopupLayout::Label(panel, "ScoreValue", {0, -40}, {700, 110},
                                                PopupLayout::kTitleFontSize, "0");
    PopupLayout::Wire(PopupLayout::TextButton(panel, "PlayButton", "Play", {0, -300}, {420, 160}),
                      controller, &PopupPlayLevelController::PlayBtn);
    PopupLayout::Wire(PopupLayout::CloseButton(panel, panelSize), controller,
                      &PopupPlayLevelController::CloseBtn);
    // Comes last, when the level popup's own parts exist, because it adds a frame whose parts have
    // to be renamed to keep them apart from these.
    LeaderboardPopupTemplates::AddLevelRankings(root, panel, controller);
}

// No close button is added: the ways on are Replay and Next, and both start hidden.
void BuildFinishLevel(engine::GameObject& root) {
    constexpr engine::Vec2 panelSize{860, 1300};
    engine::GameObject& panel = PopupLayout::Frame(root, panelSize, "Level Complete");
    auto& controller = root.AddComponent<PopupFinishLevelController>();
    controller.starUIs = &StarDisplay::Build(panel, kStarSize, 410);
    PopupLayout::Label(panel, "ScoreCaption", {0, 240}, {700, 80}, PopupLayout::kBodyFontSize,
                       "Score");
    controller.scoreValue = &PopupLayout::Label(panel, "ScoreValue", {0, 160}, {700, 100},
                                                PopupLayout::kTitleFontSize, "0");

    // The controller holds a picture name for each of three chapters. They are set before the icon
    // is made, since it starts with the first.
    controller.foodChap1 = kFolder + "FoodChapter1";
    controller.foodChap2 = kFolder + "FoodChapter2";
    controller.foodChap3 = kFolder + "FoodChapter3";
    controller.foodIcon =
        &PopupLayout::Picture(panel, "FoodIcon", controller.foodChap1, {-150, 20}, kIconSize);
    controller.food = &PopupLayout::Label(panel, "FoodValue", {60, 20}, {260, 110},
                                          PopupLayout::kTitleFontSize, "0");
    PopupLayout::Picture(panel, "ScoinIcon", kFolder + "Scoin", {-150, -130}, kIconSize);
    controller.scoins = &PopupLayout::Label(panel, "ScoinValue", {60, -130}, {260, 110},
                                            PopupLayout::kTitleFontSize, "0");
    // Named by the controller's own constant and not stored in a field, so the name is the link
    // between the two.
    PopupLayout::Label(panel, PopupFinishLevelController::XcoinText, {250, -130}, {140, 90},
                       PopupLayout::kBodyFontSize, "x1");

    engine::Button& replay =
        PopupLayout::TextButton(panel, "ReplayButton", "Replay", {-200, -440}, kButtonSize);
    engine::Button& next =
        PopupLayout::TextButton(panel, "NextButton", "Next", {200, -440}, kButtonSize);
    PopupLayout::Wire(replay, controller, &PopupFinishLevelController::PlayAgainBtn);
    PopupLayout::Wire(next, controller, &PopupFinishLevelController::NextLevelBtn);
    // The objects are kept, not the buttons, so that the controller can show them by activating
    // them.
    controller.replay = &replay.gameObject();
    controller.next = &next.gameObject();
    replay.gameObject().SetActive(false);
    next.gameObject().SetActive(false);

    // Its lower edge at -280 - 65 = -345 stays 20 units above the Replay and Next buttons, whose
    // top is at -440 + 75 = -365.
    auto& share =
        PopupLayout::PictureButton(panel, "ShareButton", kFolder + "Share", {0, -280}, kIconSize);
    PopupLayout::Wire(share, controller, &PopupFinishLevelController::ShareFB);
    controller.share = &share.gameObject();
}

// The one popup here whose root gets the menu popup tag. It too has no close button, so the player
// leaves by Replay or Map.
void BuildGameOver(engine::GameObject& root) {
    constexpr engine::Vec2 panelSize{860, 820};
    root.SetTag(PopupManager::MenuPopupTag);
    engine::GameObject& panel = PopupLayout::Frame(root, panelSize, StringConstrain::GameOverTitle);
    auto& controller = root.AddComponent<PopupGameOverController>();
    engine::Text& line =
        PopupLayout::Label(panel, "GameOverText", {0, 110}, {640, 260}, kGameOverFontSize);
    // The longest line takes two rows inside the panel's frame.
    line.wrap = true;
    // Two rows of 64 unit type need at least 128 units, which the label's height of 260 holds with
    // room for line spacing.
    controller.gameOverText = &line;
    PopupLayout::Wire(
        PopupLayout::TextButton(panel, "ReplayButton", "Replay", {-200, -200}, kButtonSize),
        controller, &PopupGameOverController::PlayAgainBtn);
    PopupLayout::Wire(PopupLayout::TextButton(panel, "MapButton", "Map", {200, -200}, kButtonSize),
                      controller, &PopupGameOverController::ReturnMapBtn);
}

}  // namespace

engine::Prefab LevelPopupTemplates::PlayLevel() {
    return {PopupManager::PopupPlayLevel, BuildPlayLevel};
}

engine::Prefab LevelPopupTemplates::FinishLevel() {
    return {PopupManager::PopupFinishLevel, BuildFinishLevel};
}

// This popup's name comes from Settings, unlike the other two, which take theirs from
// PopupManager.
engine::Prefab LevelPopupTemplates::GameOver() {
    return {Settings::PopupGameOver, BuildGameOver};
}

}  // namespace taptail
