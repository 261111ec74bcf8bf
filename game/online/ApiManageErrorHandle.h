#pragma once

#include "engine/scene/Behaviour.h"
#include "game/online/IErrorHandler.h"

namespace taptail {

// The game's error handler: logs the error and handles it, so failed calls
// never reach their callers.
class ApiManageErrorHandle : public engine::Behaviour, public IErrorHandler {
  public:
    bool onRestError(const RestError& error) override;
};

}  // namespace taptail
