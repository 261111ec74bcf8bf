#pragma once

#include "game/screens/PopupMessage.h"

namespace taptail {

// A question with a confirm and a cancel button, each with an optional
// action run before the popup closes; the back key cancels.
class PopupNotificationConfirm : public PopupMessage {
  public:
    // Kept until the next confirmation replaces them.
    Callback confirmCallback;
    Callback cancelCallback;

    void Confirm();
    void Cancel();
    // Closes without an action or a sound.
    void CancelWithouCallback();

  protected:
    void OnCloseButton() override { Cancel(); }
};

}  // namespace taptail
