#pragma once

#include "server/SocialAccounts.h"
#include "server/SocialNetwork.h"

namespace taptail::server {

// Sign-ins checked against our own social network: the token must be one it
// handed out and not yet expired.
class NetworkAccounts : public SocialAccounts {
  public:
    explicit NetworkAccounts(const SocialNetwork& network) : network_(network) {}
    std::optional<SocialIdentity> Verify(const std::string& socialToken) override {
        return network_.Identity(socialToken);
    }

  private:
    const SocialNetwork& network_;
};

}  // namespace taptail::server
