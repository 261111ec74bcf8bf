/*
 * Finds or makes the scene's hint canvases and turns points into positions a hint can be anchored
 * at. World points and interface elements are first brought to screen pixels, then go through
 * FromScreen. That step measures on the ordinary canvas, which Get makes if the scene has none
 * yet.
 */
#include "game/tutorials/TutorialCanvas.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace taptail {

engine::GameObject& TutorialCanvas::Get(engine::Engine& engine, bool overPopups) {
    const std::string& name = overPopups ? kOverPopupsName : kName;
    if (engine::GameObject* existing = engine.scene().Find(name)) return *existing;
    engine::GameObject& object = engine.scene().CreateObject(name);
    object.AddComponent<engine::Canvas>().sortingOrder =
        overPopups ? kOverPopupsOrder : kSortingOrder;
    return object;
}

engine::Vec2 TutorialCanvas::FromWorld(engine::Engine& engine, engine::Vec3 world) {
    const engine::Camera* camera = engine.mainCamera();
    // With no main camera the result is zero, the centre of the canvas.
    return camera ? FromScreen(engine, camera->WorldToScreenPoint(world)) : engine::Vec2{};
}

engine::Vec2 TutorialCanvas::FromElement(engine::Engine& engine,
                                         const engine::GameObject& element) {
    const auto* rect = element.GetComponent<engine::RectTransform>();
    if (!rect) return {};
    const engine::UiRect box = rect->ScreenRect();
    return FromScreen(engine, (box.min + box.max) / 2);
}

engine::Vec2 TutorialCanvas::FromScreen(engine::Engine& engine, engine::Vec2 screen) {
    auto* canvas = Get(engine).GetComponent<engine::Canvas>();
    if (!canvas) return {};
    const engine::Vec2 onCanvas = canvas->ScreenToCanvas(screen);
    const float scale = canvas->scaleFactor();
    // Pixels divided by the scale are canvas units: at scale 0.5 a screen 1080 pixels wide spans
    // 2160 units, so 1080 comes off x.
    const engine::Vec2 size = canvas->screenSize();
    return {onCanvas.x - size.x / scale / 2, onCanvas.y - size.y / scale / 2};
}

}  // namespace taptail
