#pragma once

#include <string>

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

namespace taptail {

// Operations on a UI canvas.
class CanvasHelper {
  public:
    CanvasHelper() = delete;

    // See TransformHelper::FindInChildren.
    static engine::Transform* FindInChildren(engine::Canvas& canvas, const std::string& name);
    // Sets the canvas's IgnoreRaycast switch, if it has one.
    static void SetInteractable(engine::Canvas& canvas, bool value);
};

}  // namespace taptail
