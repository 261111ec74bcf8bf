#include "game/screens/PopupNotificationConfirm.h"

#include "game/screens/PopupSound.h"

namespace taptail {

void PopupNotificationConfirm::Confirm() {
    if (RunAndClose(confirmCallback)) PlayPopupSound(SoundID::Coin);
}

void PopupNotificationConfirm::Cancel() {
    if (RunAndClose(cancelCallback)) PlayPopupSound(SoundID::ButtonClose);
}

void PopupNotificationConfirm::CancelWithouCallback() {
    RunAndClose(nullptr);
}

}  // namespace taptail
