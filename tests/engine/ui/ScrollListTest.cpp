#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGraphics.h"
#include "support/Frames.h"

namespace {

using engine::GameObject;
using engine::ScrollCell;
using engine::ScrollList;
using engine::TouchPhase;
using engine::Vec2;

using taptail::testing::kFrame;
constexpr float kRow = 100;

// Rows of 100 units in a viewport of 1000 units (500 px: 0.5 px per unit
// on the 540 x 960 screen), 200 px from the top of the screen.
class ScrollListTest : public ::testing::Test, public engine::ScrollListDelegate {
  protected:
    ScrollListTest() {
        engine_.scene().CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        GameObject& canvas = engine_.scene().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        GameObject& viewport = engine_.scene().CreateObject("List", &canvas);
        auto& rect = viewport.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 1}, {1, 1});
        rect.pivot = {0.5f, 1};
        rect.anchoredPosition = {0, -400};
        rect.sizeDelta = {0, 1000};
        viewport.AddComponent<engine::Image>();  // takes the touches
        list_ = &viewport.AddComponent<ScrollList>();
        list_->SetDelegate(this);
        list_->cellViewVisibilityChanged = [this](ScrollCell& cell) {
            if (!cell.shown()) ++hidden_;
        };
        list_->onPastBottom = [this] { ++pastBottom_; };
        engine_.Tick(kFrame);
    }

    int GetNumberOfCells(ScrollList&) override { return rows_; }
    float GetCellViewSize(ScrollList&, int) override { return kRow; }
    ScrollCell& GetCellView(ScrollList& list, int dataIndex, int) override {
        ScrollCell& cell = list.GetCellView(row_);
        cell.gameObject().GetComponentInChildren<engine::Text>(true)->SetText(
            std::to_string(dataIndex));
        return cell;
    }

    std::vector<int> Shown() const {
        std::vector<int> rows;
        for (const auto& cell : list_->activeCells()) rows.push_back(cell->dataIndex);
        return rows;
    }

    void Touch(TouchPhase phase, Vec2 at) {
        engine_.input().InjectTouch(0, phase, at);
        engine_.Tick(kFrame);
    }

    // A finger put down inside the list and moved by `pixels` down the screen.
    void Drag(float pixels) {
        Touch(TouchPhase::Began, {270, 400});
        for (int step = 1; step <= 10; ++step)
            Touch(TouchPhase::Moved, {270, 400 + pixels * static_cast<float>(step) / 10});
    }

    engine::Engine engine_;
    ScrollList* list_ = nullptr;
    int rows_ = 10'000;
    int made_ = 0;
    int hidden_ = 0;
    int pastBottom_ = 0;
    engine::Prefab row_{"Row", [this](GameObject& root) {
                            ++made_;
                            root.AddComponent<engine::RectTransform>();
                            root.AddComponent<engine::Image>().sprite = "Row";
                            GameObject& label = root.scene().CreateObject("Label", &root);
                            label.AddComponent<engine::RectTransform>().sizeDelta = {200, 60};
                            label.AddComponent<engine::Text>();
                        }};
};

TEST_F(ScrollListTest, HoldsViewsOnlyForTheRowsInSightAndReusesThem) {
    list_->ReloadData();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    list_->SetScrollPosition(5'000 * kRow + 50);
    engine_.Tick(kFrame);
    std::vector<int> expected;
    for (int row = 5'000; row <= 5'010; ++row) expected.push_back(row);
    EXPECT_EQ(Shown(), expected);  // the two edge rows in part
    EXPECT_EQ(list_->activeCells().front()->gameObject().GetComponentInChildren<engine::Text>()->text(),
              "5000");
    EXPECT_EQ(hidden_, 10);
    // Scrolling on and back makes no views beyond those for one screen.
    for (int step = 0; step < 40; ++step) {
        list_->SetScrollPosition(list_->scrollPosition() + (step < 20 ? 73.0f : -73.0f));
        engine_.Tick(kFrame);
    }
    EXPECT_LE(made_, 12);
    EXPECT_EQ(list_->maxScrollPosition(), 10'000 * kRow - 1000);

    // Fewer rows: the views of rows that went are reused, none are left over.
    rows_ = 3;
    list_->SetScrollPosition(0);
    list_->ReloadData();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    EXPECT_LE(made_, 12);
}

TEST_F(ScrollListTest, ClipsItsRowsToTheViewportForDrawingAndHits) {
    list_->ReloadData();
    list_->SetScrollPosition(50);  // row 0 half above the viewport, row 10 half below
    engine_.Tick(kFrame);
    const std::vector<engine::UiGraphic> graphics = engine::UiGraphics::Collect(engine_.scene());
    const auto row = [&](int index) {
        for (const auto& graphic : graphics)
            if (graphic.image && graphic.image->sprite == "Row" &&
                graphic.object->GetComponent<ScrollCell>()->dataIndex == index)
                return &graphic;
        return static_cast<const engine::UiGraphic*>(nullptr);
    };
    ASSERT_TRUE(row(0) && row(10));
    ASSERT_TRUE(row(0)->clip);
    EXPECT_EQ(row(0)->clip->min.y, 200);
    EXPECT_EQ(row(0)->clip->max.y, 700);
    EXPECT_LT(row(0)->screenRect.min.y, 200);
    // Hits land only inside the viewport, where the rows show.
    auto& events = *engine_.scene().FindObjectOfType<engine::EventSystem>();
    EXPECT_TRUE(events.RaycastAll({270, 190}).empty());
    EXPECT_EQ(events.RaycastAll({270, 205}).front(), row(0)->object);
}

TEST_F(ScrollListTest, DragsScrollPastTheBottomReportItAndSpringBack) {
    rows_ = 20;
    list_->ReloadData();
    Drag(-200);  // 400 units up
    EXPECT_NEAR(list_->scrollPosition(), 400, 1);
    Touch(TouchPhase::Ended, {270, 200});
    const float settled = list_->scrollPosition();
    EXPECT_EQ(pastBottom_, 0);
    EXPECT_GT(list_->verticalNormalizedPosition(), 0);

    // Far past the bottom: half the finger's way beyond it, reported once.
    Drag(-380);
    EXPECT_LT(list_->verticalNormalizedPosition(), 0);
    EXPECT_LT(list_->scrollPosition(), settled + 760);  // slowed past the end
    Touch(TouchPhase::Ended, {270, 20});
    for (int frame = 0; frame < 120; ++frame) engine_.Tick(kFrame);
    EXPECT_EQ(list_->scrollPosition(), list_->maxScrollPosition());
    EXPECT_EQ(list_->verticalNormalizedPosition(), 0);
    EXPECT_EQ(pastBottom_, 1);
    Drag(-100);  // each new pull reports again
    Touch(TouchPhase::Ended, {270, 300});
    EXPECT_EQ(pastBottom_, 2);

    // A short list is past its bottom as soon as it is pulled up at all.
    rows_ = 2;
    list_->SetScrollPosition(0);
    list_->ReloadData();
    Drag(-100);
    EXPECT_LT(list_->verticalNormalizedPosition(), 0);
    Touch(TouchPhase::Ended, {270, 300});
}

}  // namespace
