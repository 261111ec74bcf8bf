#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class GameObject;
}

namespace taptail {

// Drag and drop from a UI element (a toolkit button): while dragged, a
// temporary "icon" with the element's picture at its native size follows
// the pointer on top of the canvas. The owner hears each step and the drop
// with the icon's centre in screen pixels. Our canvases are flat and
// unrotated, so the icon follows the pointer over any surface.
class DragableUI : public engine::Behaviour, public engine::DragHandler {
  public:
    using Listener = std::function<void(engine::Vec2 iconScreenPosition)>;

    Listener onDragging;
    Listener onDrop;

    engine::GameObject* draggingIcon() const { return m_DraggingIcon.Get(); }

    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;

  private:
    void SetDraggedPosition(const engine::PointerEventData& data);

    engine::Ref<engine::GameObject> m_DraggingIcon;
};

}  // namespace taptail
