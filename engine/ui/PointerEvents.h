#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Camera;
class GameObject;

// What the event system knows about a pointer when it sends an event.
struct PointerEventData {
    Vec2 position;       // screen pixels, origin top-left, y down
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the last event
    // The top-most element under the pointer now, and the one that took the
    // press; either may be null.
    GameObject* pointerEnter = nullptr;
    GameObject* pointerPress = nullptr;
    const Camera* pressEventCamera = nullptr;
};

// Components that take clicks (a press and release on the same element).
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Components that react the moment a press begins on them (controls held
// down, such as a sprint button), before any click or drag.
class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Components that take drags: a press that moved past the drag threshold
// begins a drag, each later move is a drag step, the release ends it.
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
