#include "game/online/ApiManageErrorHandle.h"

#include "engine/log/Log.h"

namespace taptail {

bool ApiManageErrorHandle::onRestError(const RestError& error) {
    engine::Log::Error("Server call failed: " + error.Describe());
    return true;
}

}  // namespace taptail
