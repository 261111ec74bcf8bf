#include "game/online/ApiManageErrorHandle.h"

#include "engine/log/Log.h"
#include "game/screens/OfflineNotice.h"

namespace taptail {

bool ApiManageErrorHandle::onRestError(const RestError& error) {
    engine::Log::Error("Server call failed: " + error.Describe());
    // No answer at all: the player hears of it once on this screen.
    if (error.Status == RestError::NoResponse) OfflineNotice::Raise();
    return true;
}

}  // namespace taptail
