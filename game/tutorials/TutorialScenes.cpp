/*
 * Builds the three tutorial scenes in code on top of boards read from files. Register ties each
 * scene name to a builder; when the scene loads, LevelScene reads the board and hands it to that
 * builder. Each builder lays out the board first, then adds a controller, and then builds panels
 * and highlights that are wired to the controller's fields and button methods. The order matters,
 * since the highlights look up food and the end point among objects the board has already created.
 */
#include "game/tutorials/TutorialScenes.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/BoardFile.h"
#include "game/board/LevelFiles.h"
#include "game/board/LevelScene.h"
#include "game/board/LevelTemplates.h"
#include "game/core/Common.h"
#include "game/core/Settings.h"
#include "game/screens/PopupLayout.h"
#include "game/tutorials/GameManagerTutorial.h"
#include "game/tutorials/HintHighlight.h"
#include "game/tutorials/TutorialCanvas.h"
#include "game/tutorials/TutorialPanel.h"
#include "game/tutorials/TutorialScene1Controller.h"
#include "game/tutorials/TutorialScene2Controller.h"
#include "game/tutorials/TutorialScene3Controller.h"
#include "game/tutorials/TutorialTexts.h"

namespace taptail {
namespace {

using Place = TutorialPanel::Place;

// The tutorial HUD's hearts, in pixels of the 540 x 960 screen.
constexpr engine::Vec2 kFirstHeart{40, 40};
// Distance between the left positions of neighbouring hearts, in the same pixels as kFirstHeart.
constexpr float kHeartSpacing = 46;
constexpr float kWelcomeFontSize = 54;
constexpr engine::Vec2 kWelcomeSize{960, 120};

// Common and the tutorial manager sit on one object and are added before the board, the lives and
// the scene's controller.
void AddFlow(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("GameManager");
    object.AddComponent<Common>();
    object.AddComponent<GameManagerTutorial>().resetEffectPref = LevelTemplates::ResetEffect();
}

// The objects take their names from GameManagerTutorial's constants, so both sides agree on what
// each heart is called.
void AddLives(engine::Scene& scene) {
    engine::GameObject& hud = scene.CreateObject("HUD");
    // One name for each life: the loop below indexes this array up to kLives, so raising kLives
    // needs more entries here.
    const std::string* names[] = {&GameManagerTutorial::Life1, &GameManagerTutorial::Life2,
                                  &GameManagerTutorial::Life3};
    for (int i = 0; i < GameManagerTutorial::kLives; ++i) {
        auto& heart = scene.CreateObject(*names[i], &hud).AddComponent<engine::Image>();
        heart.sprite = "HUD/Life";
        // Hearts run to the right from x 40 in steps of 46: 40, 86 and 132, all at y 40.
        heart.screenPosition = kFirstHeart + engine::Vec2{kHeartSpacing * static_cast<float>(i), 0};
    }
    auto& infinity =
        scene.CreateObject(GameManagerTutorial::LifeInfinity, &hud).AddComponent<engine::Image>();
    infinity.sprite = "HUD/LifeInfinity";
    infinity.screenPosition = kFirstHeart;
    // Shares the first heart's place, so it starts disabled to keep the two from being drawn over
    // each other.
    infinity.enabled = false;
}

// All panels go on the one tutorial canvas. Each pair in buttons is an object name and its label,
// and the panel's buttons keep that order, which callers rely on when they wire them by index.
TutorialPanel& Panel(engine::Engine& engine, const std::string& name, const std::string& words,
                     Place place, std::vector<std::pair<std::string, std::string>> buttons) {
    return TutorialPanel::Build(TutorialCanvas::Get(engine),
                                {name, words, std::move(buttons), place});
}

// The end panel's two buttons go on, or play the scene again.
template <class Controller>
void AddEndPanel(engine::Engine& engine, Controller& controller, const std::string& scene,
                 const std::string& words) {
    // The scene prefix keeps object names apart: "Tutorial2" gives "Tutorial2End", "Tutorial2Next"
    // and "Tutorial2PlayAgain".
    TutorialPanel& panel = Panel(
        engine, scene + "End", words, Place::Middle,
        {{scene + "Next", TutorialTexts::Next}, {scene + "PlayAgain", TutorialTexts::PlayAgain}});
    // The methods belong to the base controller, so one template serves all three scenes;
    // NextScene reaches the right exit through the virtual LeaveForNextScene.
    PopupLayout::Wire(*panel.buttons[0], controller, &TutorialSceneController::NextScene);
    PopupLayout::Wire(*panel.buttons[1], controller, &TutorialSceneController::PlayAgain);
    controller.endPanel = &panel;
}

// The goal hint: a banner over the board and an arrow at the end point.
template <class Controller>
void AddGoalHint(engine::Engine& engine, Controller& controller, const std::string& scene,
                 const std::string& words) {
    // The banner has no buttons, so the player cannot close it; the controller takes it away when
    // the end panel opens.
    TutorialPanel& banner = Panel(engine, scene + "Goal", words, Place::Top, {});
    controller.goalHint = &banner;
    // Stays empty when the board has no end point; the arrow is then built with no targets, and
    // the controller's field is still set.
    std::vector<engine::GameObject*> ends;
    if (engine::GameObject* end = engine.scene().FindWithTag(Settings::EndPointTag))
        ends.push_back(end);
    controller.arrow = &HintHighlight::Build(TutorialCanvas::Get(engine), scene + "Arrow", ends,
                                             HintHighlight::kArrowSprite);
}

// What the three scenes share: the board in the first chapter's look, run
// by the tutorial manager, with the lives of the tutorial HUD.
engine::Scene& BuildBoard(engine::Engine& engine, const Board& board) {
    // The stage comes first because the objects below are created in its scene. The board goes in
    // last, after the manager and the pool, and callers may search it as soon as this returns.
    LevelScene::BuildStage(engine, board);
    engine::Scene& scene = engine.scene();
    AddFlow(scene);
    LevelScene::AddPool(scene);
    AddLives(scene);
    LevelScene::AddBoard(scene, board, 1);
    return scene;
}

// Each scene has one such object; the builder adds the scene's own controller type to it.
engine::GameObject& Controllers(engine::Scene& scene) {
    return scene.CreateObject("TutorialController");
}

// Builds the welcome cover hidden and fully transparent: the background and the three lines start
// at alpha 0 and the root is inactive. The controller gets references to the root, the background
// and each line, so it can reveal them itself.
void BuildWelcome(engine::Engine& engine, TutorialScene1Controller& controller) {
    engine::GameObject& root =
        PopupLayout::Element(TutorialCanvas::Get(engine), "Welcome", {0, 0}, {0, 0});
    auto& whole = *root.GetComponent<engine::RectTransform>();
    // Anchoring to opposite corners stretches the root over the whole canvas, whatever its size.
    whole.SetAnchors({0, 0}, {1, 1});
    controller.tutorial = &root;
    engine::Image& dim =
        PopupLayout::Picture(root, "BG", PopupLayout::kDimSprite, {0, 0}, {2160, 3840});
    dim.color = {0, 0, 0, 0};
    controller.bg = &dim;
    const std::string* lines[] = {&TutorialTexts::WelcomeLine1, &TutorialTexts::WelcomeLine2,
                                  &TutorialTexts::WelcomeLine3};
    // Runs parallel to lines: entry i receives the label that shows line i, so both arrays must
    // keep the same order and length.
    engine::Ref<engine::Text>* fields[] = {&controller.text1, &controller.text2, &controller.text3};
    for (int i = 0; i < 3; ++i) {
        engine::Text& line = PopupLayout::Label(root, "Text" + std::to_string(i + 1), {0, 0},
                                                kWelcomeSize, kWelcomeFontSize, *lines[i]);
        line.color = engine::Color::White();
        // Only alpha is cleared, so raising it later brings the line in as white.
        line.color.a = 0;
        *fields[i] = &line;
    }
    // Done last, once every child is in place, so the whole cover is hidden by one switch.
    root.SetActive(false);
}

// Adds the welcome cover, the goal hint and the end panel to the plain board; its hint zones are
// not set up here.
void BuildScene1(engine::Engine& engine, const Board& board) {
    engine::Scene& scene = BuildBoard(engine, board);
    auto& controller = Controllers(scene).AddComponent<TutorialScene1Controller>();
    BuildWelcome(engine, controller);
    AddGoalHint(engine, controller, "Tutorial1", TutorialTexts::FoodGoal);
    AddEndPanel(engine, controller, "Tutorial1", TutorialTexts::Scene1End);
}

// Builds three explaining panels besides the goal hint and the end panel. Each panel's single
// button is wired to the controller method that closes that same panel: intro to Next2, here to
// Next, tip to CloseTooltip. A swapped pair would leave the open panel without a working button,
// since those methods return when their own panel is not shown.
void BuildScene2(engine::Engine& engine, const Board& board) {
    engine::Scene& scene = BuildBoard(engine, board);
    auto& controller = Controllers(scene).AddComponent<TutorialScene2Controller>();
    // The board's reverse food named "HiddenReverseFood" waits for the
    // opening panel to reveal it.
    controller.reverseFood = scene.Find("HiddenReverseFood");

    TutorialPanel& intro = Panel(engine, "Tutorial2Intro", TutorialTexts::ReverseIntro,
                                 Place::Bottom, {{"Tutorial2IntroButton", TutorialTexts::GotIt}});
    PopupLayout::Wire(*intro.buttons[0], controller, &TutorialScene2Controller::Next2);
    controller.tutorial2 = &intro;
    // The opening highlight points at the hidden food alone. If the board has none, the list is
    // empty and the highlight has no targets.
    std::vector<engine::GameObject*> revealed;
    if (controller.reverseFood) revealed.push_back(controller.reverseFood.Get());
    // Built on the panel's overlay instead of the canvas, so it belongs to that panel.
    controller.tutorialCompoent = &HintHighlight::Build(*intro.overlay, "Highlight", revealed);

    TutorialPanel& here = Panel(engine, "Tutorial2Reverse", TutorialTexts::ReverseHere,
                                Place::Bottom, {{"Tutorial2ReverseButton", TutorialTexts::GotIt}});
    PopupLayout::Wire(*here.buttons[0], controller, &TutorialScene2Controller::Next);
    controller.tutorial2_1 = &here;
    // The second highlight points at the reverse food the snake meets on the board, so the piece
    // used for the opening panel is left out. With three tagged pieces, one of them hidden, two
    // are listed, provided the tag search returns all three.
    std::vector<engine::GameObject*> reverse;
    for (engine::GameObject* food : scene.FindGameObjectsWithTag(Settings::ReverseFoodTag))
        if (food != controller.reverseFood.Get()) reverse.push_back(food);
    controller.tutorialComp = &HintHighlight::Build(*here.overlay, "Highlight", reverse);

    TutorialPanel& tip = Panel(engine, "Tutorial2Tooltip", TutorialTexts::CrashTip, Place::Middle,
                               {{"Tutorial2TooltipButton", TutorialTexts::GotIt}});
    PopupLayout::Wire(*tip.buttons[0], controller, &TutorialScene2Controller::CloseTooltip);
    controller.tutorial = &tip;

    AddGoalHint(engine, controller, "Tutorial2", TutorialTexts::FoodGoal);
    AddEndPanel(engine, controller, "Tutorial2", TutorialTexts::Scene2End);
}

// Needs no panels of its own beyond the shared ones: the scene is practice, and its controller
// only changes the goal and the exit.
void BuildScene3(engine::Engine& engine, const Board& board) {
    engine::Scene& scene = BuildBoard(engine, board);
    auto& controller = Controllers(scene).AddComponent<TutorialScene3Controller>();
    AddGoalHint(engine, controller, "Tutorial3", TutorialTexts::ReverseGoal);
    AddEndPanel(engine, controller, "Tutorial3", TutorialTexts::Scene3End);
}

}  // namespace

// Numbers start at 1: BoardPath(2) is tutorials/Tutorial2.tmj under the levels directory.
std::filesystem::path TutorialScenes::BoardPath(int number) {
    return LevelFiles::LevelsDirectory() / "tutorials" /
           ("Tutorial" + std::to_string(number) + ".tmj");
}

void TutorialScenes::Register(engine::Engine& engine) {
    // In scene order, one builder for each of the kCount scenes; a new scene needs both a higher
    // count and an entry here.
    const LevelScene::Builder builders[kCount] = {BuildScene1, BuildScene2, BuildScene3};
    for (int i = 0; i < kCount; ++i)
        engine.RegisterScene("Tutorial" + std::to_string(i + 1),
                             [i, build = builders[i]](engine::Engine& e) {
                                 LevelScene::BuildFromFile(e, BoardPath(i + 1), build);
                             });
}

}  // namespace taptail
