/*
 * Runs a drag as begin, move and end around one temporary icon object, held in m_DraggingIcon.
 * Beginning creates and places it, moving repositions it and tells the listener, and ending
 * reports the drop before destroying it. If no canvas was found at the start, there is no icon and
 * the later events are ignored.
 */
#include "game/util/DragableUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/util/GameSprites.h"
#include "game/util/SpriteHelper.h"

namespace taptail {

void DragableUI::OnBeginDrag(const engine::PointerEventData& data) {
    engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    if (!canvas) return;
    engine::GameObject& icon = scene().CreateObject("icon", &canvas->gameObject());
    auto& rect = icon.AddComponent<engine::RectTransform>();
    // Both anchors sit at one corner, so sizeDelta is the icon's full size and anchoredPosition is
    // measured from that corner.
    rect.SetAnchors({0, 0}, {0, 0});
    auto& image = icon.AddComponent<engine::Image>();
    // The icon must not hide what lies under the pointer from the event system.
    image.raycastTarget = false;
    if (const auto* own = gameObject().GetComponent<engine::Image>()) {
        image.sprite = own->sprite;
        image.color = own->color;
        const engine::Sprite& sprite = GameSprites::Get(own->sprite);
        rect.sizeDelta = {SpriteHelper::GetWidthInPixels(sprite),
                          SpriteHelper::GetHeightInPixels(sprite)};
    }
    // Must be stored before placing, since SetDraggedPosition works on the stored icon.
    m_DraggingIcon = icon;
    SetDraggedPosition(data);
}

void DragableUI::OnDrag(const engine::PointerEventData& data) {
    if (!m_DraggingIcon) return;
    SetDraggedPosition(data);
    if (onDragging) onDragging(data.position);
}

void DragableUI::OnEndDrag(const engine::PointerEventData& data) {
    engine::GameObject* icon = m_DraggingIcon.Get();
    if (!icon) return;
    SetDraggedPosition(data);
    // The icon still exists here, so a listener can read draggingIcon().
    if (onDrop) onDrop(data.position);
    scene().Destroy(*icon);
    m_DraggingIcon.Reset();
}

void DragableUI::SetDraggedPosition(const engine::PointerEventData& data) {
    engine::GameObject* icon = m_DraggingIcon.Get();
    // The icon was created directly under the canvas, so its parent is the one to convert with.
    auto* canvas =
        icon && icon->parent() ? icon->parent()->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas) return;
    icon->GetComponent<engine::RectTransform>()->anchoredPosition =
        canvas->ScreenToCanvas(data.position);
}

}  // namespace taptail
