/*
 * Derives view sizes and a covering quad from the camera's orthographic size, which is half the
 * view's height, and its aspect ratio.
 */
#include "game/core/CameraHelper.h"

#include "engine/render/Camera.h"

namespace taptail {

float CameraHelper::GetOrthographicWidth(const engine::Camera& camera) {
    return camera.orthographicSize() * camera.aspect();
}

float CameraHelper::GetWidth(const engine::Camera& camera) {
    return 2 * GetOrthographicWidth(camera);
}

float CameraHelper::GetHeight(const engine::Camera& camera) {
    return 2 * camera.orthographicSize();
}

engine::Vec2 CameraHelper::GetSize(const engine::Camera& camera) {
    return {GetWidth(camera), GetHeight(camera)};
}

Mesh CameraHelper::GetMesh(const engine::Camera& camera) {
    const float w = GetOrthographicWidth(camera);
    const float h = camera.orthographicSize();
    Mesh mesh;
    mesh.vertices = {{-w, -h, 0}, {-w, h, 0}, {w, -h, 0}, {w, h, 0}};
    mesh.uv = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    // Both triangles share the diagonal from top left to bottom right and wind the same way, so
    // they face the same side.
    mesh.triangles = {0, 1, 2, 3, 2, 1};
    return mesh;
}

}  // namespace taptail
