/*
 * Polls the shared level state each frame and goes through three stages: wait out the delay once
 * an ending is first seen, put up two labels, then take the first new touch as the answer and pass
 * the ending to the callback. The stage is kept in endedAt_, shown_ and answered_, which are not
 * reset, so one instance serves one ending.
 */
#include "game/app/LevelEndPrompt.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/Common.h"

namespace taptail {
namespace {

// Below the board's middle; in world units from the camera's centre (the
// view is 4.8 high).
constexpr float kTitleY = -0.8f;
constexpr float kHintY = -1.15f;

void AddLabel(engine::Scene& scene, engine::GameObject& camera, const char* name, std::string text,
              float y, engine::Color color) {
    // A child of the camera, so the label keeps its place on the screen when the camera moves.
    engine::GameObject& label = scene.CreateObject(name, &camera);
    label.transform().SetLocalPosition({0, y, 0});
    auto& component = label.AddComponent<engine::Text>();
    component.SetText(std::move(text));
    component.color = color;
}

}  // namespace

void LevelEndPrompt::Update() {
    Common* common = Common::ShareInstance();
    if (answered_ || !common || !(common->isMapCompleted || common->isGameOver)) return;
    // Completion wins when both flags are set.
    const Ending ending = common->isMapCompleted ? Ending::Completed : Ending::GameOver;
    const double now = engine().time().unscaledTime;
    if (!endedAt_) endedAt_ = now;
    if (now - *endedAt_ < kDelay) return;
    if (!shown_) {
        Show(ending);
        shown_ = true;
        // The prompt must be seen before it can be answered.
        return;
    }
    if (!Tapped()) return;
    answered_ = true;
    if (onAnswered) onAnswered(ending);
}

void LevelEndPrompt::Show(Ending ending) {
    engine::Camera* camera = engine().mainCamera();
    // Without a main camera no labels are made, but Update still counts the prompt as shown and a
    // tap goes on.
    if (!camera) return;
    const bool completed = ending == Ending::Completed;
    AddLabel(scene(), camera->gameObject(), "LevelEndTitle",
             completed ? "Level complete!" : "Game over", kTitleY,
             completed ? engine::Color{1, 0.9f, 0.3f, 1} : engine::Color{1, 0.45f, 0.4f, 1});
    AddLabel(scene(), camera->gameObject(), "LevelEndHint",
             completed ? "Tap for the next level" : "Tap to try again", kHintY,
             engine::Color::White());
}

bool LevelEndPrompt::Tapped() const {
    const engine::Input& input = engine().input();
    // A finger held down since an earlier frame does not count, only a touch that begins in this
    // one.
    for (int index = 0; index < input.touchCount(); ++index)
        if (input.GetTouch(index).phase == engine::TouchPhase::Began) return true;
    return false;
}

}  // namespace taptail
