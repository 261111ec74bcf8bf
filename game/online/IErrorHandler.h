#pragma once

#include "game/online/RestError.h"

namespace taptail {

// Asked first about every failed REST call. True means handled: the call
// ends there and its completion is not run.
class IErrorHandler {
  public:
    virtual ~IErrorHandler() = default;
    virtual bool onRestError(const RestError& error) = 0;
};

}  // namespace taptail
