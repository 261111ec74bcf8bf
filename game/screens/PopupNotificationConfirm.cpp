/*
 * Passes the pressed button's action to RunAndClose and plays a sound only if that press was
 * accepted.
 */
#include "game/screens/PopupNotificationConfirm.h"

#include "game/screens/UiSound.h"

namespace taptail {

void PopupNotificationConfirm::Confirm() {
    if (RunAndClose(confirmCallback)) PlayUiSound(SoundID::Coin);
}

void PopupNotificationConfirm::Cancel() {
    if (RunAndClose(cancelCallback)) PlayUiSound(SoundID::ButtonClose);
}

void PopupNotificationConfirm::CancelWithouCallback() {
    // Still claims the click, so a later Confirm or Cancel in this showing does nothing.
    RunAndClose(nullptr);
}

}  // namespace taptail
