#pragma once

#include "engine/math/Vector.h"
#include "game/core/Mesh.h"

namespace engine {
class Camera;
}

namespace taptail {

// Sizes of an orthographic camera's view in world units, and a quad that
// covers it (screen covers of the scene transitions, screen scaling).
struct CameraHelper {
    CameraHelper() = delete;

    // Half the view's width.
    static float GetOrthographicWidth(const engine::Camera& camera);
    static float GetWidth(const engine::Camera& camera);
    static float GetHeight(const engine::Camera& camera);
    // (width, height).
    static engine::Vec2 GetSize(const engine::Camera& camera);
    // A quad centred on the camera covering the view, texture (0, 0) at its
    // bottom-left corner and (1, 1) at its top-right.
    static Mesh GetMesh(const engine::Camera& camera);
};

}  // namespace taptail
