#pragma once

#include <string>

#include "server/ApiRequest.h"
#include "server/SocialNetwork.h"

namespace taptail::server {

struct SocialReply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
};

// The social network's calls over HTTP, under /social/:
//   POST accounts {name, password}            a new account
//   GET  accounts                             every account's id and name
//   POST login {name, password, permissions}  an access token
//   POST friends {id}                         befriends the token's account
//   GET  graph/me?fields=first_name,name,friends.uid(ID)
//   GET  graph/me/friends                     friends who use the game
//   GET  graph/ID?fields=name                 anybody's name
//   GET  graph/ID/picture?type=square&width=W&height=H[&redirect=false]
//   POST graph/me/feed {link, name, description, picture}; GET lists them
//   POST graph/apprequests {title, message, data, filters}
//   GET  graph/me/apprequests                 invitations to the token's account
//   POST apprequests/ID/accept                the token's account accepts one
// The access token travels as "Authorization: Bearer ..." (ApiRequest's
// accessToken). Pictures are public; every other graph call needs a token.
// Errors answer {"error": {"message", "type", "code"}}.
class SocialApi {
  public:
    explicit SocialApi(SocialNetwork& network) : network_(network) {}

    // `request.path` is the part after "social/".
    SocialReply Handle(const ApiRequest& request);

  private:
    SocialReply Route(const ApiRequest& request);
    SocialReply Picture(const std::string& id, const ApiRequest& request);
    SocialReply Me(const SocialNetwork::Grant& grant, const ApiRequest& request);

    SocialNetwork& network_;
};

}  // namespace taptail::server
