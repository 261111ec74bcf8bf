#pragma once

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace taptail::testing {

// The scene's "Main Camera" at the origin, showing 2.4 world units above
// and below its centre, as a board's camera does.
inline engine::Camera& AddMainCamera(engine::Engine& engine) {
    engine::GameObject& object = engine.scene().CreateObject("Main Camera");
    object.SetTag("MainCamera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(2.4f);
    return camera;
}

}  // namespace taptail::testing
