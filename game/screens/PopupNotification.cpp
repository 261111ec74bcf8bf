/*
 * Ends a notice by handing its stored action to RunAndClose.
 */
#include "game/screens/PopupNotification.h"

namespace taptail {

void PopupNotification::Cancel() {
    RunAndClose(cancelCallback);
}

}  // namespace taptail
