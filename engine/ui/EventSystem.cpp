/*
 * Turns the pointer state read in each Update into press, drag and click calls on user interface
 * components. ReadPointer reduces touch and mouse to one phase and position; BeginPress fills
 * press_, MovePress follows it and may turn it into a drag, and EndPress empties it and delivers
 * the drag's end or the click. RaycastAll does the hit testing for these steps and for the over-UI
 * query that Input holds while the system is enabled. Targets are kept as Ref and their handlers
 * looked up again before use, since a handler may destroy objects.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGraphics.h"

namespace engine {
namespace {

// The first component of type T on the object or its nearest ancestor that
// has one, with the object that carries it.
template <class T>
std::pair<GameObject*, T*> FindHandler(GameObject* object) {
    // A null object, as when a press hits nothing, gives two nulls. A destroyed object is passed
    // over, but the walk still goes on to its parents.
    for (GameObject* o = object; o; o = o->parent())
        if (!o->IsDestroyed())
            if (T* handler = o->GetComponent<T>()) return {o, handler};
    return {nullptr, nullptr};
}

template <class T>
T* HandlerOn(const Ref<GameObject>& target) {
    GameObject* object = target.Get();
    return object && !object->IsDestroyed() ? object->GetComponent<T>() : nullptr;
}

bool IsRaycastTarget(const UiGraphic& graphic) {
    // The image decides when there is one; a graphic without an image must have a text, which is
    // read unchecked.
    return graphic.image ? graphic.image->raycastTarget : graphic.text->raycastTarget;
}

bool PassesFilters(const GameObject& object, Vec2 screen, const Camera* camera) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (const RaycastFilter* filter : o->GetComponents<RaycastFilter>())
            if (!filter->IsRaycastLocationValid(screen, camera)) return false;
    return true;
}

}  // namespace

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screen) const {
    const Camera* camera = engine().mainCamera();
    const std::vector<UiGraphic> graphics = UiGraphics::Collect(scene());
    std::vector<GameObject*> hits;
    // Walked backwards, so the last graphic collected comes first in the result, where TopMost
    // looks for it.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if (!IsRaycastTarget(*it) || !it->screenRect.Contains(screen)) continue;
        if (it->clip && !it->clip->Contains(screen)) continue;
        // An object with several graphics is listed once, at the place of the first one accepted.
        if (std::find(hits.begin(), hits.end(), it->object) != hits.end()) continue;
        if (!CanvasGroup::BlocksRaycasts(*it->object)) continue;
        if (!PassesFilters(*it->object, screen, camera)) continue;
        hits.push_back(it->object);
    }
    return hits;
}

GameObject* EventSystem::TopMost(Vec2 screen) const {
    const std::vector<GameObject*> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

// Goes straight to the handler, without hit testing, press_ or a pointer-down call, so a covered
// element can be clicked too. True means that a handler was called, not that it acted: a Button
// that is not interactable still ignores the click.
bool EventSystem::Click(GameObject& element) {
    auto [target, handler] = FindHandler<PointerClickHandler>(&element);
    if (!handler) return false;
    PointerEventData data;
    if (const RectTransform* rect = element.GetComponent<RectTransform>())
        data.position = data.pressPosition = rect->ScreenRect().center();
    data.pointerEnter = &element;
    data.pointerPress = target;
    data.pressEventCamera = engine().mainCamera();
    handler->OnPointerClick(data);
    return true;
}

void EventSystem::OnEnable() {
    // The query captures this, so OnDisable has to take it back before the system goes away.
    engine().input().SetPointerOverUIQuery([this](Vec2 screen) { return IsPointerOverUI(screen); });
}

void EventSystem::OnDisable() {
    engine().input().SetPointerOverUIQuery(nullptr);
    press_.reset();
}

EventSystem::Pointer EventSystem::ReadPointer() const {
    const Input& input = engine().input();
    if (input.touchCount() > 0) {
        const Touch touch = input.GetTouch(0);
        switch (touch.phase) {
            case TouchPhase::Began:
                return {Phase::Began, touch.position};
            case TouchPhase::Ended:
                return {Phase::Ended, touch.position};
            case TouchPhase::Canceled:
                return {Phase::Canceled, touch.position};
            default:
                return {Phase::Held, touch.position};
        }
    }
    if (input.GetMouseButtonDown(0)) return {Phase::Began, input.mousePosition()};
    if (input.GetMouseButtonUp(0)) return {Phase::Ended, input.mousePosition()};
    if (input.GetMouseButton(0)) return {Phase::Held, input.mousePosition()};
    return {};
}

void EventSystem::Update() {
    const Pointer pointer = ReadPointer();
    switch (pointer.phase) {
        case Phase::Began:
            BeginPress(pointer.position);
            break;
        case Phase::Held:
            MovePress(pointer.position);
            break;
        case Phase::Ended:
        case Phase::Canceled:
            // Moving first lets a press that passes the threshold only in its last frame end as a
            // drag instead of a click.
            MovePress(pointer.position);
            EndPress(pointer.position, pointer.phase == Phase::Canceled);
            break;
        case Phase::None:
            // The pointer went away without a release we saw.
            if (press_) EndPress(press_->data.position, true);
            break;
    }
}

void EventSystem::BeginPress(Vec2 position) {
    // A press still open ends as canceled: its drag gets OnEndDrag, but nothing is clicked.
    if (press_) EndPress(press_->data.position, true);
    GameObject* hit = TopMost(position);
    Press press;
    press.data.position = press.data.pressPosition = position;
    press.data.pointerEnter = hit;
    press.data.pressEventCamera = engine().mainCamera();
    // Both targets are fixed here and may differ: on a button inside a draggable list, the button
    // takes the click and the list the drag.
    press.clickTarget = FindHandler<PointerClickHandler>(hit).first;
    press.dragTarget = FindHandler<DragHandler>(hit).first;
    press.data.pointerPress = press.clickTarget.Get();
    press_ = press;
    // Last: the handler may open or close elements under the pointer.
    if (auto [target, down] = FindHandler<PointerDownHandler>(hit); down)
        down->OnPointerDown(press.data);
}

void EventSystem::MovePress(Vec2 position) {
    if (!press_) return;
    Press& press = *press_;
    // Must come before the position is overwritten, as the delta is the step since the last
    // update.
    press.data.delta = position - press.data.position;
    press.data.position = position;
    press.data.pointerEnter = TopMost(position);
    if (press.data.delta == Vec2{}) return;
    DragHandler* drag = HandlerOn<DragHandler>(press.dragTarget);
    // Without a drag handler the press never becomes a drag, so it can still click however far it
    // wandered.
    if (!drag) return;
    if (!press.dragging) {
        // Measured from where the press began, so slow steps add up: moving 3 pixels a frame in
        // one direction, the first frame (3) is below the threshold of 5 and the second (6) starts
        // the drag.
        if (Vec2::Distance(position, press.data.pressPosition) < kDragThreshold) return;
        press.dragging = true;
        press.clickTarget.Reset();
        drag->OnBeginDrag(press.data);
        // The handler may have gone while beginning.
        drag = HandlerOn<DragHandler>(press.dragTarget);
        if (!drag) return;
    }
    drag->OnDrag(press.data);
}

void EventSystem::EndPress(Vec2 position, bool canceled) {
    Press press = *press_;
    // Emptied before any handler runs; the copy stays valid even if a handler disables the system.
    press_.reset();
    press.data.position = position;
    press.data.pointerEnter = TopMost(position);
    // Tested before canceled, so a canceled drag is told of its end too.
    if (press.dragging) {
        if (DragHandler* drag = HandlerOn<DragHandler>(press.dragTarget))
            drag->OnEndDrag(press.data);
        return;
    }
    if (canceled) return;
    PointerClickHandler* click = HandlerOn<PointerClickHandler>(press.clickTarget);
    // Compares the objects that handle the click, not the elements hit: pressing a button's label
    // and releasing on its icon still clicks. The null test matters because a release over nothing
    // would otherwise match an empty target.
    if (click &&
        FindHandler<PointerClickHandler>(press.data.pointerEnter).first == press.clickTarget.Get())
        click->OnPointerClick(press.data);
}

}  // namespace engine
