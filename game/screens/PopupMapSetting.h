#pragma once

#include "game/screens/SettingsPopup.h"

namespace taptail {

// The settings opened from the level map; the map goes on behind them.
class PopupMapSetting : public SettingsPopup {
  public:
    void BackToMainMenu();
    void ClosePopup() override;

  protected:
    bool IsSignedIn() const override;
};

}  // namespace taptail
