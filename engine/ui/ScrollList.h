#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollList;

// The view of one row of a ScrollList, on the root of a row template. It
// carries the index of the row it shows, -1 while it waits to be reused.
class ScrollCell : public Component {
  public:
    int dataIndex = -1;
    bool shown() const { return dataIndex >= 0; }

  private:
    friend class ScrollList;
    std::string templateName_;
};

// What a ScrollList asks of its owner about the rows.
class ScrollListDelegate {
  public:
    virtual ~ScrollListDelegate() = default;
    virtual int GetNumberOfCells(ScrollList& list) = 0;
    // Height in reference units.
    virtual float GetCellViewSize(ScrollList& list, int dataIndex) = 0;
    // A view for the row, usually list.GetCellView(template) filled in.
    virtual ScrollCell& GetCellView(ScrollList& list, int dataIndex, int cellIndex) = 0;
};

// A vertically scrolling list whose element is the viewport: it holds views
// only for the rows in sight and reuses those that scroll out, so a list of
// 10,000 rows costs per frame what one of 20 does. Rows stack from the top
// in `content`, a child made at Awake when not given. A drag scrolls it; past
// either end the list follows the finger at half speed and springs back when
// let go. The viewport clips its rows (it carries a RectMask).
class ScrollList : public Behaviour, public DragHandler {
  public:
    Ref<RectTransform> content;
    // Told when a view starts or stops showing a row (see ScrollCell::shown).
    std::function<void(ScrollCell&)> cellViewVisibilityChanged;
    // Once per drag that pulls the list past its last row.
    std::function<void()> onPastBottom;

    void SetDelegate(ScrollListDelegate* delegate) { delegate_ = delegate; }
    // A reused view made from the template, or a new one.
    ScrollCell& GetCellView(const Prefab& cellTemplate);
    // Asks the delegate for the rows again and rebuilds the views in sight,
    // keeping the scroll position.
    void ReloadData();

    // Reference units scrolled down from the top.
    float scrollPosition() const { return offset_; }
    void SetScrollPosition(float offset);
    // The farthest regular scroll position.
    float maxScrollPosition() const;
    // 1 at the top, 0 at the bottom, below 0 while pulled past the bottom.
    float verticalNormalizedPosition() const;
    // Views showing a row, top first.
    const std::vector<Ref<ScrollCell>>& activeCells() const { return active_; }
    int rowCount() const { return static_cast<int>(starts_.size()) - 1; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    float ViewportHeight() const;
    // Puts the views where the scroll position says, reusing those out of sight.
    void Layout();
    void Recycle(ScrollCell& cell);
    void Show(int dataIndex);
    // One 1/60 s step of the spring back towards the regular range.
    void SpringStep();

    ScrollListDelegate* delegate_ = nullptr;
    // Row i spans starts_[i] to starts_[i + 1] from the top.
    std::vector<float> starts_{0};
    float offset_ = 0;
    float viewportHeight_ = 0;
    bool dragging_ = false;
    bool pastBottomReported_ = false;
    bool dirty_ = true;
    double springTime_ = 0;
    std::vector<Ref<ScrollCell>> active_;
    std::map<std::string, std::vector<Ref<ScrollCell>>> pool_;
};

}  // namespace engine
