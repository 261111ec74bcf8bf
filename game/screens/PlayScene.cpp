#include "game/screens/PlayScene.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/LevelScene.h"
#include "game/screens/BackKeyPrompt.h"
#include "game/screens/PlayGUIController.h"
#include "game/screens/PopupLayout.h"
#include "game/screens/StringConstrain.h"

namespace taptail {
namespace {

constexpr engine::Vec2 kLogoAt{0, 420};
constexpr engine::Vec2 kLogoSize{900, 560};
constexpr engine::Vec2 kNameAt{0, 760};
constexpr float kNameFontSize = 150;
constexpr engine::Vec2 kPromptAt{0, -520};
constexpr float kPromptFontSize = 80;
constexpr float kPulseScale = 1.12f;
constexpr float kPulseSeconds = 0.7f;

void AddCamera(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({0, 0, -10});
    object.AddComponent<engine::Camera>().SetPixelSize(LevelScene::kScreenWidth,
                                                       LevelScene::kScreenHeight);
}

engine::GameObject& AddPrompt(engine::Engine& engine, engine::GameObject& canvas) {
    engine::Text& prompt = PopupLayout::Label(canvas, PlayScene::kPromptName, kPromptAt, {900, 140},
                                              kPromptFontSize, PlayScene::kPromptText);
    prompt.color = engine::Color::White();
    engine::GameObject& object = prompt.gameObject();
    // Real time, so the prompt breathes whatever the game's time scale.
    engine.tweens()
        .Scale(object, {kPulseScale, kPulseScale, 1}, kPulseSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
    return object;
}

}  // namespace

void PlayScene::Build(engine::Engine& engine) {
    engine::Scene& scene = engine.scene();
    AddCamera(scene);
    engine::GameObject& canvas = scene.CreateObject("StartCanvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& background = scene.CreateObject("Background", &canvas);
    auto& stretch = background.AddComponent<engine::RectTransform>();
    stretch.SetAnchors({0, 0}, {1, 1});
    stretch.sizeDelta = {0, 0};
    background.AddComponent<engine::Image>().sprite = "Title/Background";
    PopupLayout::Picture(canvas, "Logo", "Title/Logo", kLogoAt, kLogoSize);
    engine::Text& name =
        PopupLayout::Label(canvas, "GameName", kNameAt, {1000, 200}, kNameFontSize, "Taptail");
    name.color = {0.18f, 0.49f, 0.2f, 1};

    auto& controller = canvas.AddComponent<PlayGUIController>();
    controller.tapToPlay = AddPrompt(engine, canvas);

    auto& back = canvas.AddComponent<BackKeyPrompt>();
    back.title = StringConstrain::QuitAppTitle;
    back.message = StringConstrain::QuitAppMsg;
    back.onConfirm = [target = &engine] { target->RequestQuit(); };
}

}  // namespace taptail
