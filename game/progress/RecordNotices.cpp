/*
 * Queues messages about damaged or unsaved progress until Take() hands them out, oldest first. The
 * queue and two flags share one static State without a lock, so calls must not overlap between
 * threads. One flag silences repeated save failures until a save succeeds; the other remembers any
 * failure until Reset().
 */
#include "game/progress/RecordNotices.h"

#include <deque>

namespace taptail {
namespace {

struct State {
    std::deque<RecordNotices::Notice> pending;
    // The last save failed: the player has been told and is not told again.
    bool failing = false;
    bool anyFailed = false;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void RecordNotices::RestoredFromBackup() {
    TheState().pending.push_back(
        {"Progress restored",
         "Your saved progress was damaged. The last good copy has been loaded; the damaged file "
         "is kept beside it."});
}

void RecordNotices::StartedAfresh() {
    TheState().pending.push_back(
        {"Progress lost",
         "Your saved progress was damaged and no good copy was left, so the game starts afresh. "
         "The damaged file is kept in the data directory."});
}

void RecordNotices::SaveFailed(const std::string& directory) {
    State& state = TheState();
    state.anyFailed = true;
    // Two failures in a row post one notice; a failure, a success and another failure post two.
    if (state.failing) return;
    state.failing = true;
    state.pending.push_back(
        {"Cannot save", "Your progress cannot be saved in " + directory +
                            ". You can play on; the game tries again at the next save."});
}

void RecordNotices::SaveSucceeded() {
    // Only ends the silence: queued notices stay, and AllSaved() remains false after an earlier
    // failure.
    TheState().failing = false;
}

std::optional<RecordNotices::Notice> RecordNotices::Take() {
    State& state = TheState();
    if (state.pending.empty()) return std::nullopt;
    // Moved out first, because pop_front() destroys the element.
    Notice notice = std::move(state.pending.front());
    state.pending.pop_front();
    return notice;
}

bool RecordNotices::AllSaved() {
    return !TheState().anyFailed;
}

void RecordNotices::Reset() {
    TheState() = State{};
}

}  // namespace taptail
