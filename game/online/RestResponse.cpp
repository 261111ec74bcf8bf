/*
 * Turns a finished HTTP exchange into the RestResponse that completions receive. The checks run
 * from the most basic failure upwards, and the first that applies decides the result.
 */
#include "game/online/RestResponse.h"

#include "engine/log/Log.h"

namespace taptail {

RestResponse RestResponse::FromOutcome(const HttpOutcome& outcome) {
    RestResponse response;
    response.Status = outcome.responded ? static_cast<int>(outcome.status) : RestError::NoResponse;
    if (!outcome.responded) {
        response.HasError = true;
        response.Error = std::make_shared<ServerNotAvailableError>(outcome.error);
        return response;
    }
    nlohmann::json body = nlohmann::json::parse(outcome.body, nullptr, false);
    // Comes before the status check, so a 502 with an HTML page, or any reply with an empty body,
    // becomes a WrongResponseFormatError; response.Status still holds the 502.
    if (body.is_discarded()) {
        response.HasError = true;
        response.Error = std::make_shared<WrongResponseFormatError>(outcome.body);
        return response;
    }
    if (outcome.status >= 300) {
        response.HasError = true;
        response.Error = RestError::FromStatus(response.Status, body);
        return response;
    }
    if (body.is_array()) {
        response.IsList = true;
        response.ResourceList = std::move(body);
    } else if (body.is_object()) {
        response.Resource = std::move(body);
    } else {
        engine::Log::Error(std::string("Unsupported type in response: ") + body.type_name());
        // Valid JSON such as `5` or `null` ends here. Error stays null, so the endpoint's error
        // handler is not asked.
        response.HasError = true;
    }
    return response;
}

}  // namespace taptail
