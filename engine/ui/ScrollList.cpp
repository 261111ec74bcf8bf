/*
 * Turns the scroll offset into a set of row views: a table of row tops tells which rows reach into
 * the viewport, those get views, and the others' views wait in pools kept by template name. Drags,
 * the spring and SetScrollPosition only move the offset and mark the list dirty, and LateUpdate
 * lays it out at most once a frame. ReloadData alone fills the table from the delegate, so rows
 * appear only after it has run.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

constexpr double kStep = 1.0 / 60;
// The share of the way back the spring covers in each step.
constexpr float kSpring = 0.2f;
// Closer than this the spring is done.
constexpr float kSettled = 0.5f;
// Past an end the list moves this much of the finger's way.
constexpr float kOverPull = 0.5f;

// Anchored to the top edge of its parent across the whole width.
void PlaceAtTop(RectTransform& rect, float top, float height) {
    // Positions are y up, so the distance down is negated: top 100 and height 50 cover 100 to 150
    // below the parent's top. Both anchors share one y, which makes sizeDelta.y the whole height.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.pivot = {0.5f, 1};
    rect.anchoredPosition = {0, -top};
    rect.sizeDelta = {0, height};
}

RectTransform& RectOf(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

}  // namespace

void ScrollList::Awake() {
    if (!gameObject().GetComponent<RectMask>()) gameObject().AddComponent<RectMask>();
    if (!content) {
        GameObject& object = scene().CreateObject("Content", &gameObject());
        content = &object.AddComponent<RectTransform>();
        PlaceAtTop(*content, 0, 0);
    }
}

ScrollCell& ScrollList::GetCellView(const Prefab& cellTemplate) {
    std::vector<Ref<ScrollCell>>& pooled = pool_[cellTemplate.name];
    while (!pooled.empty()) {
        Ref<ScrollCell> cell = pooled.back();
        pooled.pop_back();
        // A view may have been destroyed while it waited; such entries are dropped until a live
        // one turns up.
        if (cell && !cell->IsDestroyed()) return *cell;
    }
    GameObject& object = scene().Instantiate(cellTemplate, &content->gameObject());
    ScrollCell* cell = object.GetComponent<ScrollCell>();
    if (!cell) cell = &object.AddComponent<ScrollCell>();
    cell->templateName_ = cellTemplate.name;
    RectOf(object);
    return *cell;
}

void ScrollList::ReloadData() {
    // Views of rows that stay in sight go back too: Layout leaves a shown row alone, so the
    // delegate would not be asked to fill it again.
    while (!active_.empty()) {
        Ref<ScrollCell> cell = active_.back();
        active_.pop_back();
        if (cell) Recycle(*cell);
    }
    const int rows = delegate_ ? std::max(0, delegate_->GetNumberOfCells(*this)) : 0;
    // Heights 50 and 80 give 0, 50, 130, so the last entry is the total height and exists even
    // without rows. Negative heights count as 0, which keeps the table ascending for the binary
    // searches in Layout.
    starts_.assign(1, 0);
    starts_.reserve(static_cast<std::size_t>(rows) + 1);
    for (int i = 0; i < rows; ++i)
        starts_.push_back(starts_.back() + std::max(0.0f, delegate_->GetCellViewSize(*this, i)));
    viewportHeight_ = ViewportHeight();
    Layout();
}

void ScrollList::SetScrollPosition(float offset) {
    offset_ = offset;
    dirty_ = true;
}

float ScrollList::maxScrollPosition() const {
    return std::max(0.0f, starts_.back() - viewportHeight_);
}

float ScrollList::verticalNormalizedPosition() const {
    const float max = maxScrollPosition();
    // With a maximum of 200, offset 50 gives 0.75 and offset 250 gives -0.25.
    if (max > 0) return 1 - offset_ / max;
    // Everything fits: the top and the bottom are the same place, so any
    // pull upwards is past the bottom.
    const float height = std::max(1.0f, viewportHeight_);
    return offset_ > 0 ? -offset_ / height : 1 - offset_ / height;
}

void ScrollList::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    pastBottomReported_ = false;
}

void ScrollList::OnDrag(const PointerEventData& data) {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    const float scale = rect ? rect->ScreenScale() : 1;
    if (scale <= 0) return;
    // A finger moving down the screen (y down) brings the rows above into sight.
    float step = data.delta.y / scale;
    // The offset before the move decides, so the step that crosses an end still counts in full.
    if (offset_ < 0 || offset_ > maxScrollPosition()) step *= kOverPull;
    SetScrollPosition(offset_ - step);
}

void ScrollList::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    springTime_ = 0;
}

void ScrollList::LateUpdate() {
    const float height = ViewportHeight();
    if (height != viewportHeight_) {
        viewportHeight_ = height;
        dirty_ = true;
    }
    if (!dragging_) {
        springTime_ += engine().time().unscaledDeltaTime;
        // Fixed steps give the spring the same pace at any frame rate: a frame of 1/30 s takes
        // about two, covering 36% of the way back.
        while (springTime_ >= kStep) {
            springTime_ -= kStep;
            SpringStep();
        }
    }
    if (dirty_) Layout();
    // Rows that arrive during the drag do not make it a second pull.
    if (offset_ > maxScrollPosition() && !pastBottomReported_) {
        pastBottomReported_ = true;
        if (onPastBottom) onPastBottom();
    }
}

void ScrollList::SpringStep() {
    const float target = std::clamp(offset_, 0.0f, maxScrollPosition());
    if (target == offset_) {
        springTime_ = 0;
        return;
    }
    const float next = offset_ + (target - offset_) * kSpring;
    // From -100 the offset goes to -80, then -64; the snap ends an approach that would otherwise
    // keep shrinking its steps.
    SetScrollPosition(std::abs(target - next) < kSettled ? target : next);
}

float ScrollList::ViewportHeight() const {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return 0;
    const UiPlacement placed = rect->ScreenPlacement(Canvas::ScreenSizeOf(engine()));
    return placed.screenScale > 0 ? placed.screenRect.size().y / placed.screenScale : 0;
}

void ScrollList::Layout() {
    // Cleared first, so that a callback scrolling the list during this layout still gets another
    // one.
    dirty_ = false;
    if (!content) return;
    content->anchoredPosition = {0, offset_};
    content->sizeDelta.y = starts_.back();
    // Rows [first, end) reach into the viewport.
    const float top = offset_;
    const float bottom = offset_ + viewportHeight_;
    // With starts 0, 100, 200, 300, offset 150 and a viewport of 100, first is 1 (row 1 ends at
    // 200, past 150) and end is 3 (all three rows start above 250). Rows that only touch an edge
    // stay out.
    const int first = static_cast<int>(
        std::upper_bound(starts_.begin() + 1, starts_.end(), top) - (starts_.begin() + 1));
    const int end = std::max(
        first, static_cast<int>(std::lower_bound(starts_.begin(), starts_.end() - 1, bottom) -
                                starts_.begin()));
    std::vector<Ref<ScrollCell>> kept;
    for (const Ref<ScrollCell>& cell : active_) {
        if (!cell) continue;
        if (cell->dataIndex >= first && cell->dataIndex < end)
            kept.push_back(cell);
        else
            Recycle(*cell);
    }
    active_ = std::move(kept);
    for (int i = first; i < end; ++i) {
        const bool shown = std::any_of(active_.begin(), active_.end(), [i](const auto& cell) {
            return cell->dataIndex == i;
        });
        if (!shown) Show(i);
    }
    // New views were appended behind the kept ones; activeCells promises them top first.
    std::sort(active_.begin(), active_.end(),
              [](const auto& a, const auto& b) { return a->dataIndex < b->dataIndex; });
}

void ScrollList::Recycle(ScrollCell& cell) {
    // Reset before the callback, which reads shown() to tell a hidden view from a new one.
    cell.dataIndex = -1;
    cell.gameObject().SetActive(false);
    if (cellViewVisibilityChanged) cellViewVisibilityChanged(cell);
    pool_[cell.templateName_].push_back(&cell);
}

void ScrollList::Show(int dataIndex) {
    if (!delegate_) return;
    ScrollCell& cell = delegate_->GetCellView(*this, dataIndex, dataIndex);
    cell.dataIndex = dataIndex;
    GameObject& object = cell.gameObject();
    if (object.parent() != &content->gameObject()) object.SetParent(&content->gameObject(), false);
    const auto index = static_cast<std::size_t>(dataIndex);
    PlaceAtTop(RectOf(object), starts_[index], starts_[index + 1] - starts_[index]);
    object.SetActive(true);
    active_.push_back(&cell);
    if (cellViewVisibilityChanged) cellViewVisibilityChanged(cell);
}

}  // namespace engine
