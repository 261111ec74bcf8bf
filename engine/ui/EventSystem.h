#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;

// Routes the first pointer (the first touch, else the primary mouse
// button) to the user interface: a press tells the nearest press handler
// under it at once; a press and release on the same element
// is a click for its nearest click handler (the element or an ancestor); a
// press that moves kDragThreshold pixels becomes a drag for its nearest
// drag handler, and then clicks nothing. While enabled it answers the
// input's over-UI test, so taps on a button never reach the board. One per
// scene.
class EventSystem : public Behaviour {
  public:
    static constexpr float kDragThreshold = 5;

    // The elements under a screen point that take hits, top-most first: an
    // enabled raycast-target image or text whose rectangle holds the point,
    // not under a canvas group that stops raycasts, and passed by every
    // raycast filter on it and its ancestors.
    std::vector<GameObject*> RaycastAll(Vec2 screen) const;
    bool IsPointerOverUI(Vec2 screen) const { return !RaycastAll(screen).empty(); }

    // A simulated click on the element, as if pressed and released on its
    // centre; false when neither it nor an ancestor takes clicks.
    bool Click(GameObject& element);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    enum class Phase { None, Began, Held, Ended, Canceled };
    struct Pointer {
        Phase phase = Phase::None;
        Vec2 position;
    };
    struct Press {
        PointerEventData data;
        Ref<GameObject> clickTarget;
        Ref<GameObject> dragTarget;
        bool dragging = false;
    };

    Pointer ReadPointer() const;
    void BeginPress(Vec2 position);
    void MovePress(Vec2 position);
    void EndPress(Vec2 position, bool canceled);
    GameObject* TopMost(Vec2 screen) const;

    std::optional<Press> press_;
};

}  // namespace engine
