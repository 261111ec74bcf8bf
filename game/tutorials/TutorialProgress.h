#pragma once

namespace taptail {

class UserData;

// The player record's tutorial progress as a whole.
class TutorialProgress {
  public:
    TutorialProgress() = delete;

    // Marks the introductory scenes and every hint of the boards as seen, as
    // for a player who has been through them all; saves the record.
    static void CompleteAll(UserData& record);
};

}  // namespace taptail
