#pragma once

#include <optional>
#include <string>

namespace taptail {

// What the player must hear about their saved progress: a damaged record
// replaced by its backup or by a fresh one, and saves that fail. The record
// posts them; the window shows them as notices, and headless runs report
// the save state. One failing save after another gives one notice until a
// save succeeds again.
class RecordNotices {
  public:
    RecordNotices() = delete;

    struct Notice {
        std::string title;
        std::string message;
    };

    static void RestoredFromBackup();
    static void StartedAfresh();
    static void SaveFailed(const std::string& directory);
    static void SaveSucceeded();

    // The oldest notice not shown yet, taken off the list.
    static std::optional<Notice> Take();
    // True when no save failed since the last Reset.
    static bool AllSaved();
    // Forgets every notice and the save state (a new run, tests).
    static void Reset();
};

}  // namespace taptail
