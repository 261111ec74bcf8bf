/*
 * Assembles the start screen in code: a camera, a background and a demonstration snake in the
 * world, and the logo, name and prompt on a canvas over them. The order in Build matters, since
 * the background takes its size from the camera made before it. The controller and the back key
 * prompt sit on the canvas object, and the controller gets the tap prompt so it can hide it when
 * the player leaves for the map. After that the components and tweens run by themselves.
 */
#include "game/screens/PlayScene.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/ElementMakeUp.h"
#include "game/board/LevelScene.h"
#include "game/board/MoveAround.h"
#include "game/progress/ReSkinAnimation.h"
#include "game/progress/UserData.h"
#include "game/screens/BackKeyPrompt.h"
#include "game/screens/PlayGUIController.h"
#include "game/screens/PopupLayout.h"
#include "game/screens/StringConstrain.h"

namespace taptail {
namespace {

constexpr engine::Vec2 kLogoAt{0, 420};
constexpr engine::Vec2 kLogoSize{900, 560};
constexpr engine::Vec2 kGameNameAt{0, 760};
constexpr float kNameFontSize = 150;
constexpr engine::Vec2 kTapPromptAt{0, -520};
constexpr float kTapPromptFontSize = 80;
constexpr float kPromptPulseScale = 1.12f;
constexpr float kPromptPulseSeconds = 0.7f;
// The demonstration, world units of the start screen's camera (5.6 x 10).
constexpr float kDemoWidth = 3.6f;
constexpr float kDemoHeight = 2.2f;
// The lower left corner of the path: 3.6 to the right gives x 1.8 and 2.2 up gives y 0.1, so the
// rectangle is centred left to right.
constexpr engine::Vec3 kDemoStart{-1.8f, -2.1f, 0};
constexpr engine::Vec2 kDemoHeadSize{0.5f, 0.5f};
constexpr engine::Vec2 kDemoBodySize{0.45f, 0.45f};
constexpr engine::Vec3 kPromptHandAt{2.15f, -2.55f, 0};
constexpr float kPromptHandSize = 0.8f;
constexpr float kHandTapSeconds = 0.3f;
constexpr int kBackgroundOrder = -10;
constexpr int kDemoOrder = 0;
const std::string kHandSprite = "Tutorial/Hand";
const std::string kHandTapSprite = "Tutorial/HandTap";

void AddPlainCamera(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({0, 0, -10});
    object.AddComponent<engine::Camera>().SetPixelSize(LevelScene::kScreenWidth,
                                                       LevelScene::kScreenHeight);
}

engine::GameObject& AddPulsingPrompt(engine::Engine& engine, engine::GameObject& canvas) {
    engine::Text& prompt =
        PopupLayout::Label(canvas, PlayScene::kPromptName, kTapPromptAt, {900, 140},
                           kTapPromptFontSize, PlayScene::kPromptText);
    prompt.color = engine::Color::White();
    // One swing from 1 to 1.12 takes 0.7 seconds and the way back as long, so a full pulse lasts
    // 1.4 seconds; -1 repeats it without end.
    engine::GameObject& object = prompt.gameObject();
    // Real time, so the prompt breathes whatever the game's time scale.
    engine.tweens()
        .Scale(object, {kPromptPulseScale, kPromptPulseScale, 1}, kPromptPulseSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
    return object;
}

// Drawn in the world, under the demonstration's snake; the title art and
// the prompt are interface, over both.
void AddBackground(engine::Scene& scene) {
    const engine::Camera* camera = scene.FindObjectOfType<engine::Camera>();
    // The orthographic size is half the view's height, hence the doubling. Without a camera the
    // fallbacks give 10 high and 10 x 0.5625 = 5.625 wide.
    const float height = 2 * (camera ? camera->orthographicSize() : 5);
    const float width = height * (camera ? camera->aspect() : 0.5625f);
    makeup::AddLook(scene.CreateObject("Background"), "Title/Background", {width, height},
                    kBackgroundOrder);
}

std::shared_ptr<const engine::AnimatorController> HandController() {
    // Built on the first call and handed out as const from then on, so later calls share one
    // controller and cannot alter it through the pointer.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        // Tap plays once for 0.3 seconds and falls back to Idle. Its trigger's name is taken from
        // MoveAround, so both sides use the same string.
        c->states = {engine::AnimatorState::Looping("Idle", 1, {kHandSprite}),
                     engine::AnimatorState::Once("Tap", kHandTapSeconds, "Idle", {kHandTapSprite})};
        c->transitions = {
            engine::AnimatorTransition::OnTrigger(engine::kAnyState, "Tap", MoveAround::kHandTap)};
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

// The snake of the selected skin circling its rectangle between the logo
// and the prompt, and the hand that taps before each of its turns.
void AddDemonstration(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("MoveAround");
    auto& demo = root.AddComponent<MoveAround>();
    // Steps rather than corners: the two vertical ones cancel out, as do the two horizontal ones,
    // so a lap ends where it began.
    demo.top = {0, kDemoHeight};
    demo.bot = {0, -kDemoHeight};
    demo.right = {kDemoWidth, 0};
    demo.left = {-kDemoWidth, 0};
    const std::string skin =
        "Snake/" + ReSkinAnimation::SheetNameFor(UserData::Instance().SelectedSkinIndex()) + "/";
    // Points at the controller's own references so the loop can fill them in order. Index 0 has to
    // stay the head, because the loop picks name, sprite and size by it.
    engine::Ref<engine::GameObject>* pieces[] = {&demo.head, &demo.than0, &demo.than1, &demo.than2};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& piece = scene.CreateObject(i == 0 ? "Head" : "Body", &root);
        // The pieces all start stacked on one point. Their draw orders fall from 3 for the head to
        // 0 for the last piece, between the background at -10 and the hand at 4.
        piece.transform().SetPosition(kDemoStart);
        // The head over the body, each piece over the one behind it.
        makeup::AddLook(piece, skin + (i == 0 ? "dau" : "than"),
                        i == 0 ? kDemoHeadSize : kDemoBodySize, kDemoOrder + 3 - i);
        *pieces[i] = &piece;
    }
    engine::GameObject& hand = scene.CreateObject("Hand", &root);
    hand.transform().SetPosition(kPromptHandAt);
    makeup::AddLook(hand, kHandSprite, {kPromptHandSize, kPromptHandSize}, kDemoOrder + 4);
    hand.AddComponent<engine::Animator>().SetController(HandController());
    demo.handTap = &hand;
}

}  // namespace

void PlayScene::Build(engine::Engine& engine) {
    engine::Scene& scene = engine.scene();
    AddPlainCamera(scene);
    engine::GameObject& canvas = scene.CreateObject("StartCanvas");
    canvas.AddComponent<engine::Canvas>();
    AddBackground(scene);
    AddDemonstration(scene);
    PopupLayout::Picture(canvas, "Logo", "Title/Logo", kLogoAt, kLogoSize);
    engine::Text& name =
        PopupLayout::Label(canvas, "GameName", kGameNameAt, {1000, 200}, kNameFontSize, "Taptail");
    name.color = {0.18f, 0.49f, 0.2f, 1};

    auto& controller = canvas.AddComponent<PlayGUIController>();
    controller.tapToPlay = AddPulsingPrompt(engine, canvas);

    auto& back = canvas.AddComponent<BackKeyPrompt>();
    back.title = StringConstrain::QuitAppTitle;
    back.message = StringConstrain::QuitAppMsg;
    // Holds the engine's address, so the engine has to outlive the prompt.
    back.onConfirm = [target = &engine] { target->RequestQuit(); };
}

}  // namespace taptail
