#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "game/online/CurlTransport.h"
#include "game/online/IErrorHandler.h"
#include "game/online/RestResponse.h"

namespace taptail {

class RestEndpoint;

// One call being built: ResourceAt(...).WithBearerAuth().Post(...).
class RestRequest {
  public:
    using Completion = std::function<void(const RestResponse&)>;

    RestRequest(RestEndpoint& endpoint, std::string resource)
        : endpoint_(endpoint), resource_(std::move(resource)) {}

    // Adds the "Access-Token" header.
    RestRequest& WithBearerAuth() {
        bearer_ = true;
        return *this;
    }
    void Get(Completion completion);
    void Post(const std::optional<nlohmann::json>& parameters, Completion completion);
    void Delete(const std::optional<nlohmann::json>& parameters, Completion completion);

  private:
    void Send(const std::string& method, const std::optional<nlohmann::json>& parameters,
              Completion completion);

    RestEndpoint& endpoint_;
    std::string resource_;
    bool bearer_ = false;
};

// The game server's REST endpoint: base address, request key and access
// token, with the HTTP transport it advances once per frame.
class RestEndpoint : public engine::Behaviour {
  public:
    std::string baseUrl;
    std::string accessToken;
    std::string requestKey;

    // The process's endpoint: the last one that woke up and is still alive.
    static RestEndpoint* Instance();

    void Awake() override;
    void Update() override { transport_.Poll(); }

    // Must be a component implementing IErrorHandler; anything else is a
    // fault of the scene, logged, and no request goes out afterwards.
    void SetErrorHandler(engine::Behaviour* handler);

    RestEndpoint& ConfigBearerAuth(std::string token);
    RestRequest ResourceAt(std::string resource) { return RestRequest(*this, std::move(resource)); }

    void SetTimeouts(long connectMs, long totalMs) { transport_.SetTimeouts(connectMs, totalMs); }
    // At quit: waits up to `seconds` for the calls in flight.
    void Drain(double seconds) { transport_.Drain(seconds); }
    std::size_t pending() const { return transport_.pending(); }

    // The reply as the log shows it: every "access_token" value hidden.
    static std::string HideTokens(const std::string& reply);

  private:
    friend class RestRequest;
    void Send(const std::string& method, const std::string& resource, bool bearer,
              const std::optional<nlohmann::json>& parameters, RestRequest::Completion completion);

    CurlTransport transport_;
    engine::Ref<engine::Behaviour> errorHandlerObject_;
    IErrorHandler* errorHandler_ = nullptr;
    bool misconfigured_ = false;
};

}  // namespace taptail
