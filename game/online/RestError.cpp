/*
 * Builds the error objects for failed REST calls and their log text. FromStatus picks the class,
 * the base constructor sorts the body by its JSON type, and Describe is overridden where a kind
 * has more to tell.
 */
#include "game/online/RestError.h"

#include "engine/log/Log.h"

namespace taptail {

RestError::RestError(int status, nlohmann::json body, std::string tag)
    : Status(status), Tag(std::move(tag)) {
    // Null passes silently, as the errors without a JSON body hand in nullptr. A bare string or
    // number is logged and dropped, leaving both fields null.
    if (body.is_object())
        ErrorRaw = std::move(body);
    else if (body.is_array())
        ErrorListRaw = std::move(body);
    else if (!body.is_null())
        engine::Log::Error(std::string("Unsupported type in response: ") + body.type_name());
}

std::shared_ptr<RestError> RestError::FromStatus(int status, const nlohmann::json& body) {
    switch (status) {
        case 400:
            return std::make_shared<BadRequestError>(body);
        case 401:
            return std::make_shared<UnauthorizedError>(body);
        case 403:
            return std::make_shared<ForbiddenError>(body);
        case 404:
            return std::make_shared<NotFoundError>(body);
        default:
            // Any other status, such as 500, keeps its number under the general tag.
            return std::make_shared<RestError>(status, body, "RestError");
    }
}

std::string RestError::Describe() const {
    return Tag + " (status " + std::to_string(Status) + ")";
}

UnauthorizedError::UnauthorizedError(const nlohmann::json& body)
    : RestError(401, body, "Unauthorized") {
    // The base took its own copy of the body, so it can still be read here.
    if (body.is_object() && body.contains("message") && body["message"].is_string())
        Message = body["message"].get<std::string>();
}

std::string UnauthorizedError::Describe() const {
    // Gives "Unauthorized (status 401): expired" for the message "expired", and stops after the
    // bracket without one.
    return Message.empty() ? RestError::Describe() : RestError::Describe() + ": " + Message;
}

std::string ServerNotAvailableError::Describe() const {
    return RestError::Describe() + ": " + Reason;
}

}  // namespace taptail
