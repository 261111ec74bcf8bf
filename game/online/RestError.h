#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace taptail {

// A failed REST call: no response (-1), a reply that is not JSON (-2), or an
// HTTP status of 300 or more. The kind is the class; FromStatus picks it.
class RestError {
  public:
    static constexpr int NoResponse = -1;
    static constexpr int NotJson = -2;

    RestError(int status, nlohmann::json body, std::string tag);
    virtual ~RestError() = default;

    static std::shared_ptr<RestError> FromStatus(int status, const nlohmann::json& body);

    int Status;
    // The error body, as an object or as an array; the other stays null.
    nlohmann::json ErrorRaw;
    nlohmann::json ErrorListRaw;
    std::string Tag;

    // What the error handler writes to the log.
    virtual std::string Describe() const;
};

class BadRequestError : public RestError {
  public:
    explicit BadRequestError(const nlohmann::json& body) : RestError(400, body, "BadRequest") {}
};

class UnauthorizedError : public RestError {
  public:
    explicit UnauthorizedError(const nlohmann::json& body);
    // The body's "message", when it is a string.
    std::string Message;
    std::string Describe() const override;
};

class ForbiddenError : public RestError {
  public:
    explicit ForbiddenError(const nlohmann::json& body) : RestError(403, body, "Forbidden") {}
};

class NotFoundError : public RestError {
  public:
    explicit NotFoundError(const nlohmann::json& body) : RestError(404, body, "NotFound") {}
};

class ServerNotAvailableError : public RestError {
  public:
    explicit ServerNotAvailableError(std::string reason)
        : RestError(NoResponse, nullptr, "ServerNotAvailable"), Reason(std::move(reason)) {}
    std::string Reason;
    std::string Describe() const override;
};

class WrongResponseFormatError : public RestError {
  public:
    explicit WrongResponseFormatError(std::string text)
        : RestError(NotJson, nullptr, "WrongResponseFormat"), UnparsedResponse(std::move(text)) {}
    std::string UnparsedResponse;
};

}  // namespace taptail
