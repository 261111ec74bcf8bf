#pragma once

#include <optional>
#include <string>

#include "server/Storage.h"

namespace taptail::server {

// Checks the social network's access token that a sign-in carries and says
// whose it is. The server trusts nothing else about who a player is.
class SocialAccounts {
  public:
    virtual ~SocialAccounts() = default;
    virtual std::optional<SocialIdentity> Verify(const std::string& socialToken) = 0;
};

// The default until a social network is configured: nobody can sign in.
class NoSocialAccounts : public SocialAccounts {
  public:
    std::optional<SocialIdentity> Verify(const std::string&) override { return std::nullopt; }
};

// Development accounts (taptail-server --dev-accounts): the token names the
// player itself, so anybody can be anybody. Never for a public server.
//   dev-account:NAME            a player called NAME
//   dev-account:NAME:A,B        ... whose friends are the players A and B
// Names are 1 to 64 characters, none of them ':' or ',' or a control.
class DevAccounts : public SocialAccounts {
  public:
    static inline const std::string Prefix = "dev-account:";
    static std::string Mint(const std::string& name, const std::vector<std::string>& friends = {});
    std::optional<SocialIdentity> Verify(const std::string& socialToken) override;
    // The social id a development account's name maps to.
    static std::string IdOf(const std::string& name) { return "dev:" + name; }
};

}  // namespace taptail::server
