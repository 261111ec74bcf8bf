#pragma once

#include "engine/core/Object.h"
#include "game/screens/SettingsPopup.h"

namespace taptail {

class Common;

// The settings opened from a level's menu button. While it is shown the
// board's "Root" clock stands still; closing resumes it unless another
// pausing element (the level's menu, a tutorial hint) is showing.
class PopupSetting : public SettingsPopup {
  public:
    void Quit();
    void ClosePopup() override;

  protected:
    void OnEnable() override;
    bool IsSignedIn() const override;
    void BeforeTutorial() override;

  private:
    static void SetBoardPaused(bool paused);
};

}  // namespace taptail
