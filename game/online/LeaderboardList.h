#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollList.h"
#include "game/core/Settings.h"
#include "game/online/ApiManager.h"
#include "game/online/ScrollerData.h"

namespace taptail {

// A ranking fetched page by page into a scroll list: page 1 when it opens,
// the next one whenever it is pulled past its bottom while no page is on
// the way, until the server answers an empty page. Each row's avatar is
// downloaded when the row comes into sight without one and kept in the row.
// The six rankings differ only in the server operation, the number they
// show and whether they need the player signed in (LeaderboardControllers.h).
class LeaderboardList : public engine::Behaviour, public engine::ScrollListDelegate {
  public:
    static constexpr float kCellViewSize = 115;

    bool isLoadNewData = false;
    bool isOutOfData = false;
    int currentPage = 0;
    // Taken from the same object when not set.
    engine::Ref<engine::ScrollList> scroller;
    std::vector<ScrollerData> data;
    // The row template, with a LeaderboardPanelScore on its root.
    engine::Prefab panelScorePref;
    // Friends' rankings: the sign-in button shown over the list.
    engine::Ref<engine::GameObject> loginBtn;
    // Per-level rankings: the level of the level start popup.
    int currentLevel = 0;

    // Friends' rankings: signs in through the map, then loads the first page.
    void LoginFB();

    int GetNumberOfCells(engine::ScrollList& list) override;
    float GetCellViewSize(engine::ScrollList&, int) override { return kCellViewSize; }
    engine::ScrollCell& GetCellView(engine::ScrollList& list, int dataIndex,
                                    int cellIndex) override;
    // Keeps a reused view from showing another row's picture.
    void CellViewVisibilityChanged(engine::ScrollCell& cellView);

  protected:
    void Start() override;

    virtual bool NeedsSignIn() const { return false; }
    virtual bool PerLevel() const { return false; }
    // Logged when a page does not arrive; "" logs nothing.
    virtual std::string FailedPageLog() const { return ""; }
    // Asks the server for the page, answering to PageHandler.
    virtual void RequestPage(int page) = 0;

    // The answer to a page request; `shown` picks the number the rows show.
    template <class Result, class Entry>
    ApiManager::Callback<Result> PageHandler(std::int32_t Entry::*shown) {
        return [self = engine::Ref<LeaderboardList>(this), shown](std::shared_ptr<Result> result) {
            // A reply arriving after the popup closed is dropped.
            if (!self) return;
            if (!result || result->Code != Settings::SuccessCode) {
                self->PageFailed();
                return;
            }
            std::vector<ScrollerData> rows;
            for (const Entry& entry : result->Data)
                rows.push_back({std::to_string(entry.Rank), entry.Name, entry.Image,
                                std::to_string(entry.*shown), std::nullopt});
            self->PageArrived(std::move(rows));
        };
    }

  private:
    void Prepare();
    void LoadNextPage();
    void PullPastBottom();
    void PageFailed();
    void PageArrived(std::vector<ScrollerData> rows);
    // Downloads the row's avatar into the row and the view that shows it.
    void DownloadAvatar(int index);

    bool prepared_ = false;
};

}  // namespace taptail
