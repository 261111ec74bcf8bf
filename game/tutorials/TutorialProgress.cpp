/*
 * Sets all the tutorial flags listed here on a player record and saves it once at the end.
 */
#include "game/tutorials/TutorialProgress.h"

#include "game/progress/UserData.h"

namespace taptail {

void TutorialProgress::CompleteAll(UserData& record) {
    record.SetWasPlayedTutorial(true);
    record.SetWasShowDied(true);
    record.SetCompleteBeginTutorial(true);
    // The phase setters share one signature, so a list of member pointers can drive them; a new
    // phase needs its setter added here.
    for (void (UserData::*phase)(bool) :
         {&UserData::SetCompleteTutorialPhase1, &UserData::SetCompleteTutorialPhase1_2,
          &UserData::SetCompleteTutorialPhase2, &UserData::SetCompleteTutorialPhase3,
          &UserData::SetCompleteTutorialPhase4, &UserData::SetCompleteTutorialPhase5,
          &UserData::SetCompleteToolkitTutorial})
        (record.*phase)(true);
    record.Save();
}

}  // namespace taptail
