/*
 * Writes and reads development tokens, whose text itself carries the player's name and friends.
 * Mint builds the form that Verify takes apart, and both players and friends get their ids from
 * IdOf, so a listed friend matches that player's own sign-in.
 */
#include "server/SocialAccounts.h"

#include <algorithm>

#include "server/SplitText.h"

namespace taptail::server {
namespace {

bool IsValidTokenName(const std::string& name) {
    // The limit counts bytes, not letters. Without the cast, bytes from 0x80 up would be negative
    // where char is signed, and UTF-8 names would be refused as controls.
    return !name.empty() && name.size() <= 64 && std::none_of(name.begin(), name.end(), [](char c) {
        return c == ':' || c == ',' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

}  // namespace

std::string DevAccounts::Mint(const std::string& name, const std::vector<std::string>& friends) {
    std::string token = Prefix + name;
    for (std::size_t i = 0; i < friends.size(); ++i) token += (i == 0 ? ":" : ",") + friends[i];
    return token;
}

std::optional<SocialIdentity> DevAccounts::Verify(const std::string& socialToken) {
    if (!socialToken.starts_with(Prefix)) return std::nullopt;
    const std::vector<std::string> parts = SplitText(socialToken.substr(Prefix.size()), ':');
    if (parts.size() > 2 || !IsValidTokenName(parts[0])) return std::nullopt;
    SocialIdentity identity{IdOf(parts[0]), parts[0], "", {}};
    if (parts.size() == 2) {
        for (const std::string& friendName : SplitText(parts[1], ',')) {
            // One bad friend name refuses the whole token.
            if (!IsValidTokenName(friendName)) return std::nullopt;
            identity.friends.push_back(IdOf(friendName));
        }
    }
    return identity;
}

}  // namespace taptail::server
