#pragma once

#include "game/screens/PopupMessage.h"

namespace taptail {

// A notice: a title, a message and one button; the back key presses it.
class PopupNotification : public PopupMessage {
  public:
    // Runs before the popup closes; kept until the next notice replaces it.
    Callback cancelCallback;

    // Once per showing; silent.
    void Cancel();

  protected:
    void OnCloseButton() override { Cancel(); }
};

}  // namespace taptail
