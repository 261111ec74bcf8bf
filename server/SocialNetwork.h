#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/Storage.h"

namespace taptail::server {

struct SocialConfig {
    std::int64_t tokenLifetimeSeconds = 24 * 3600;
    // Microseconds since the epoch; tests move it.
    std::function<std::int64_t()> clock;
};

// The social network the game signs in with, kept by our own server: its
// accounts, friendships, access tokens, link posts and app requests. It lives
// in memory for as long as the server runs. Thread-safe.
class SocialNetwork {
  public:
    struct Account {
        std::string id;
        std::string name;
        // Uses the game: has signed in to it or accepted an invitation.
        bool appUser = false;
        std::set<std::string> friends;
    };
    struct Grant {
        Account account;
        std::set<std::string> permissions;
    };
    enum class TokenState { Valid, Expired, Unknown };
    struct AppRequest {
        std::string id;
        std::string from;
        std::vector<std::string> to;
        std::string title;
        std::string message;
        std::string data;
        std::set<std::string> accepted;
    };
    struct Post {
        std::string id;
        std::string author;
        std::string link;
        std::string title;
        std::string description;
        std::string picture;
    };
    struct Token {
        std::string accessToken;
        std::string userId;
        std::int64_t expiresInSeconds = 0;
    };

    static constexpr std::size_t MaxNameLength = 64;

    explicit SocialNetwork(SocialConfig config = {});

    // Where the pictures are served; the first part of every picture address.
    void SetPublicUrl(const std::string& url);
    std::string PictureUrl(const std::string& id, int size) const;

    // The new account's id, or none when the name is taken or not a name.
    std::optional<std::string> CreateAccount(const std::string& name, const std::string& password);
    std::vector<Account> Accounts() const;
    std::optional<Account> Find(const std::string& id) const;
    // Makes both accounts friends of each other.
    bool Befriend(const std::string& a, const std::string& b);

    // Signs in to the game: a token with the permissions asked for, the
    // account then counts as using the game.
    std::optional<Token> Login(const std::string& name, const std::string& password,
                               const std::set<std::string>& permissions);
    TokenState Check(const std::string& accessToken, Grant* grant = nullptr) const;
    // Whom a valid token belongs to, as the game server stores a player.
    std::optional<SocialIdentity> Identity(const std::string& accessToken) const;

    std::string AddPost(Post post);
    std::vector<Post> PostsBy(const std::string& author) const;
    // An invitation to every friend of `from` who does not use the game yet.
    AppRequest SendAppRequest(const std::string& from, const std::string& title,
                              const std::string& message, const std::string& data);
    std::vector<AppRequest> RequestsTo(const std::string& id) const;
    // The invited friend accepts: from then on they use the game.
    bool Accept(const std::string& requestId, const std::string& id);

  private:
    struct Stored {
        Account account;
        std::string salt;
        std::string passwordHash;
    };
    struct TokenRecord {
        std::string accountId;
        std::set<std::string> permissions;
        std::int64_t expiresAt = 0;
    };
    std::int64_t Now() const;
    std::string NewId();

    SocialConfig config_;
    mutable std::mutex mutex_;
    std::string publicUrl_;
    std::map<std::string, Stored> accounts_;
    std::map<std::string, std::string> idByName_;
    std::map<std::string, TokenRecord> tokens_;
    std::vector<Post> posts_;
    std::vector<AppRequest> requests_;
};

}  // namespace taptail::server
