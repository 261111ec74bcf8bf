// Cost of one frame of a scrolling list: the same for 20 rows as for
// 10,000, since the list keeps views only for the rows in sight.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGraphics.h"

namespace {

// Laid end to end, at most nine rows of this height touch the 900-high viewport (900 / 115 is
// about 7.8), while even 20 rows come to 2300 and so overflow it.
constexpr float kRow = 115;

// Rows of a picture and two labels, as a leaderboard's.
class Rows : public engine::ScrollListDelegate {
  public:
    explicit Rows(int count) : count_(count) {}
    int GetNumberOfCells(engine::ScrollList&) override { return count_; }
    float GetCellViewSize(engine::ScrollList&, int) override { return kRow; }
    engine::ScrollCell& GetCellView(engine::ScrollList& list, int dataIndex, int) override {
        // The text is written on each request because the builder gives every row the same label
        // texts; only the index tells one row from another.
        engine::ScrollCell& cell = list.GetCellView(row_);
        cell.gameObject().GetComponentInChildren<engine::Text>(true)->SetText(
            std::to_string(dataIndex));
        return cell;
    }

  private:
    int count_;
    // Kept as a member so that each request hands the list the same prefab. The labels are created
    // under the root, which is where GetCellView's search for a Text looks.
    engine::Prefab row_{"Row", [](engine::GameObject& root) {
                            root.AddComponent<engine::Image>().sprite = "Row";
                            for (const char* name : {"Name", "Score"}) {
                                engine::GameObject& label = root.scene().CreateObject(name, &root);
                                label.AddComponent<engine::RectTransform>().sizeDelta = {300, 60};
                                label.AddComponent<engine::Text>().SetText(name);
                            }
                        }};
};

void BM_ScrollListFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject& canvas = engine.scene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& viewport = engine.scene().CreateObject("List", &canvas);
    viewport.AddComponent<engine::RectTransform>().sizeDelta = {780, 900};
    viewport.AddComponent<engine::Image>();
    auto& list = viewport.AddComponent<engine::ScrollList>();
    Rows rows(static_cast<int>(state.range(0)));
    list.SetDelegate(&rows);
    // This frame and the reload run before the timed loop, so building the list is not counted.
    engine.Tick(1.0 / 60);
    list.ReloadData();
    // Up and down the whole list, past a row every frame or two.
    float step = 73;
    for (auto _ : state) {
        float next = list.scrollPosition() + step;
        // A step that would leave the range turns round and is taken from the same position. With
        // a maximum of 1400, say, 1387 + 73 = 1460 is too far, so step becomes -73 and the next
        // position is 1314; the new sign lasts until the other end.
        if (next < 0 || next > list.maxScrollPosition()) {
            step = -step;
            next = list.scrollPosition() + step;
        }
        list.SetScrollPosition(next);
        engine.Tick(1.0 / 60);
        // Gathering the graphics is timed as part of the frame; using the size keeps the result
        // from being discarded.
        benchmark::DoNotOptimize(engine::UiGraphics::Collect(engine.scene()).size());
    }
    // One item is one frame, not one row, so the rates for both row counts compare directly.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScrollListFrame)->Arg(20)->Arg(10'000);

}  // namespace
