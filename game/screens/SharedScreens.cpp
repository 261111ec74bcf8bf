#include "game/screens/SharedScreens.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"
#include "game/screens/FadePanel.h"
#include "game/screens/MainActivityIndicator.h"
#include "game/screens/PopupLayout.h"
#include "game/screens/PopupManager.h"

namespace taptail {
namespace {

constexpr engine::Vec2 kPromptAt{0, 300};
constexpr engine::Vec2 kPromptSize{900, 140};
constexpr float kPromptFontSize = 76;
constexpr float kSpinnerSize = 200;

void AddPrompt(engine::GameObject& canvas, const std::string& name, const std::string& text) {
    engine::Text& label =
        PopupLayout::Label(canvas, name, kPromptAt, kPromptSize, kPromptFontSize, text);
    label.color = engine::Color::White();
}

void AddActivityIndicator(engine::GameObject& canvas) {
    engine::Image& spinner =
        PopupLayout::Picture(canvas, Settings::ActivityIndicator, "UI/Popup/Spinner", {0, 0},
                             {kSpinnerSize, kSpinnerSize});
    spinner.gameObject().AddComponent<MainActivityIndicator>();
}

engine::Prefab PopupCanvas() {
    return {"PopupCanvas", [](engine::GameObject& root) {
                root.AddComponent<engine::Canvas>().sortingOrder = SharedScreens::kPopupCanvasOrder;
                AddPrompt(root, Settings::TapToPlay, "Tap to start");
                AddPrompt(root, PopupManager::TapToReturn, "Tap to go on");
                AddActivityIndicator(root);
                // Last, so it finds its popups when it wakes.
                root.AddComponent<PopupManager>();
            }};
}

}  // namespace

void SharedScreens::Ensure(engine::Engine& engine) {
    engine::Scene& scene = engine.scene();
    if (!PopupManager::IsActive()) scene.Instantiate(PopupCanvas());
    if (!FadePanel::IsActive()) scene.CreateObject("FadePanel").AddComponent<FadePanel>();
    if (!scene.FindObjectOfType<engine::EventSystem>()) {
        engine::GameObject& events = scene.CreateObject("EventSystem");
        events.AddComponent<engine::EventSystem>();
        events.DontDestroyOnLoad();
    }
}

}  // namespace taptail
