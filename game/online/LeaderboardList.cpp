/*
 * Fills a scroll list with ranking rows, one server page at a time. Start hooks up the scroller
 * through Prepare and asks for page 1; PageArrived appends the rows and reloads the scroller,
 * which calls back for cells and, when pulled past its bottom, for the next page. Pictures come
 * separately: GetCellView starts a download, whose answer is stored in the row and shown in
 * whichever cell holds that row by then.
 */
#include "game/online/LeaderboardList.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/online/AvatarDownloader.h"
#include "game/online/LeaderboardPanelScore.h"
#include "game/progress/Helper.h"
#include "game/progress/UserData.h"
#include "game/screens/MapSelectionController.h"
#include "game/screens/OfflineNotice.h"
#include "game/screens/PopupManager.h"

namespace taptail {

void LeaderboardList::Start() {
    if (!scroller) scroller = gameObject().GetComponent<engine::ScrollList>();
    // The list stays empty and play goes on; the player is told once.
    if (!Helper::IsOnline()) OfflineNotice::Raise();
    if (PerLevel())
        if (PopupManager* popups = PopupManager::Instance())
            currentLevel = popups->GetCurrentLevel();
    if (NeedsSignIn()) {
        // Leaves prepared_ false and the button untouched; LoginFB does the remaining set-up once
        // the player has signed in.
        if (!UserData::Instance().IsFBLogin()) return;
        if (loginBtn) loginBtn->SetActive(false);
    }
    Prepare();
    LoadNextPage();
}

void LeaderboardList::Prepare() {
    prepared_ = true;
    data.clear();
    if (!scroller) return;
    scroller->SetDelegate(this);
    engine::Ref<LeaderboardList> self(this);
    scroller->cellViewVisibilityChanged = [self](engine::ScrollCell& cell) {
        if (self) self->CellViewVisibilityChanged(cell);
    };
    scroller->onPastBottom = [self] {
        if (self) self->PullPastBottom();
    };
}

// Also the opening page counts as on the way, so a list whose first page
// fails asks for no later page either (it would skip the first).
void LeaderboardList::LoadNextPage() {
    // Raised before the request, so that even an answer given during RequestPage finds it set and
    // can lower it.
    isLoadNewData = true;
    ++currentPage;
    RequestPage(currentPage);
}

void LeaderboardList::PullPastBottom() {
    if (isLoadNewData || isOutOfData) return;
    LoadNextPage();
}

// The list stays as it is and asks for no further page.
void LeaderboardList::PageFailed() {
    // isLoadNewData is left true, and that is what makes PullPastBottom return at once.
    if (const std::string line = FailedPageLog(); !line.empty()) engine::Log::Info(line);
}

void LeaderboardList::PageArrived(std::vector<ScrollerData> rows) {
    isLoadNewData = false;
    // With two filled pages and an empty third, currentPage ends at 3 and later pulls do nothing.
    if (rows.empty()) {
        isOutOfData = true;
        return;
    }
    for (ScrollerData& row : rows) data.push_back(std::move(row));
    if (scroller) scroller->ReloadData();
}

void LeaderboardList::LoginFB() {
    engine::GameObject* object = scene().Find("MapSelectionController");
    auto* map = object ? object->GetComponent<MapSelectionController>() : nullptr;
    if (!map) return;
    map->LoginFB([self = engine::Ref<LeaderboardList>(this)] {
        // By the time the map calls back the list may be gone, or the sign-in may not have
        // succeeded.
        if (!self || !UserData::Instance().IsFBLogin()) return;
        if (self->loginBtn) self->loginBtn->SetActive(false);
        if (!self->prepared_) self->Prepare();
        self->LoadNextPage();
    });
}

int LeaderboardList::GetNumberOfCells(engine::ScrollList&) {
    return static_cast<int>(data.size());
}

engine::ScrollCell& LeaderboardList::GetCellView(engine::ScrollList& list, int, int cellIndex) {
    engine::ScrollCell& cell = list.GetCellView(panelScorePref);
    auto* panel = cell.gameObject().GetComponent<LeaderboardPanelScore>();
    if (!panel) {
        engine::Log::Error("The leaderboard row template has no LeaderboardPanelScore");
        return cell;
    }
    const ScrollerData& row = data[static_cast<std::size_t>(cellIndex)];
    panel->SetData(row);
    // A row without a picture starts a download whenever a cell is filled for it, so a failed one
    // is tried again when the row comes back.
    if (row.image)
        panel->SetImage(*row.image);
    else
        DownloadAvatar(cellIndex);
    return cell;
}

void LeaderboardList::DownloadAvatar(int index) {
    AvatarDownloader* downloader = AvatarDownloader::Instance();
    if (!downloader) return;
    // Copied, since data can grow or be cleared while the download runs; the answer is used only
    // if the row at index still has this address.
    const std::string url = data[static_cast<std::size_t>(index)].url;
    downloader->Download(url, [self = engine::Ref<LeaderboardList>(this), index,
                               url](const AvatarPicture& picture) {
        if (!self || !picture.sprite) return;
        const auto at = static_cast<std::size_t>(index);
        if (at >= self->data.size() || self->data[at].url != url) return;
        // Of several downloads for one row, the last to finish stays.
        self->data[at].image = picture.sprite;
        // Whichever view shows the row now, not the one that asked: views
        // are reused while pictures are on their way.
        if (!self->scroller) return;
        for (const auto& cell : self->scroller->activeCells())
            if (cell && cell->dataIndex == index)
                if (auto* panel = cell->gameObject().GetComponent<LeaderboardPanelScore>())
                    panel->SetImage(*picture.sprite);
    });
}

void LeaderboardList::CellViewVisibilityChanged(engine::ScrollCell& cellView) {
    if (!cellView.shown()) return;
    auto* panel = cellView.gameObject().GetComponent<LeaderboardPanelScore>();
    // A negative dataIndex becomes a huge number here and fails the size test below.
    const auto at = static_cast<std::size_t>(cellView.dataIndex);
    if (!panel || at >= data.size()) return;
    if (data[at].image)
        panel->SetImage(*data[at].image);
    else
        panel->SetDefaultImage();
}

}  // namespace taptail
