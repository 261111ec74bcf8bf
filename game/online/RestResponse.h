#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/online/CurlTransport.h"
#include "game/online/RestError.h"

namespace taptail {

// What a REST call's completion receives.
struct RestResponse {
    bool IsList = false;
    bool HasError = false;
    nlohmann::json Resource;      // the reply's object
    nlohmann::json ResourceList;  // the reply's array
    std::shared_ptr<RestError> Error;
    int Status = 0;
    // The request: method and resource.
    std::string Method;
    std::string ResourcePath;

    // Reads a finished exchange in the endpoint's order: no response, not
    // JSON, an HTTP error status, then an object, an array or anything else
    // (which logs "Unsupported type in response: " and fails without an error).
    static RestResponse FromOutcome(const HttpOutcome& outcome);
};

}  // namespace taptail
