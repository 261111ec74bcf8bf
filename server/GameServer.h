#pragma once

#include <memory>
#include <string>

#include "server/ApiRequest.h"
#include "server/ServerConfig.h"
#include "server/SocialAccounts.h"
#include "server/Storage.h"

namespace taptail::server {

// The game server's calls: checks the request key, the access token where a
// call needs one and every field, then answers from the storage. Thread-safe
// as far as the storage is. Never throws: a storage failure answers 500.
class GameServer {
  public:
    GameServer(Storage& storage, SocialAccounts& social, ServerConfig config = {});

    // The request key every call must carry; taken from the storage.
    const std::string& requestKey() const { return requestKey_; }

    ApiReply Handle(const ApiRequest& request);

    // Reply codes inside the JSON body.
    static constexpr int SuccessCode = 200;
    static constexpr int UpdateLevelErrorCode = 210;
    static constexpr int InvalidCode = 400;
    static constexpr int RefusedCode = 401;
    static constexpr int NotFoundCode = 404;
    static constexpr int TokenExpiredCode = 330;

  private:
    struct Caller;
    ApiReply Route(const ApiRequest& request);
    ApiReply SignIn(const ApiRequest& request, bool sync);
    ApiReply SignOut(const ApiRequest& request);
    ApiReply UploadStats(const ApiRequest& request);
    ApiReply UploadLevels(const ApiRequest& request);
    ApiReply Leaderboard(const ApiRequest& request);
    ApiReply FriendLevels(const ApiRequest& request);
    std::optional<std::int64_t> Authenticate(const ApiRequest& request);
    std::int64_t Now() const;

    Storage& storage_;
    SocialAccounts& social_;
    ServerConfig config_;
    std::string requestKey_;
};

}  // namespace taptail::server
