/*
 * Writes and reads development sign-in tokens. Mint joins a name and its friends into one text;
 * Verify splits that text again, checks each name and maps it to an id. Mint itself checks
 * nothing, so a bad name shows up only in Verify.
 */
#include "server/SocialAccounts.h"

#include <algorithm>

namespace taptail::server {
namespace {

bool IsValidName(const std::string& name) {
    // The cast lets bytes from 0x80 up pass, so UTF-8 names work; the limit of 64 counts bytes.
    return !name.empty() && name.size() <= 64 && std::none_of(name.begin(), name.end(), [](char c) {
        return c == ':' || c == ',' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

// Always gives at least one part, so Verify may read parts[0] unchecked.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

std::string DevAccounts::Mint(const std::string& name, const std::vector<std::string>& friends) {
    std::string token = Prefix + name;
    // Name A with friends B and C gives "dev-account:A:B,C".
    for (std::size_t i = 0; i < friends.size(); ++i) token += (i == 0 ? ":" : ",") + friends[i];
    return token;
}

std::optional<SocialIdentity> DevAccounts::Verify(const std::string& socialToken) {
    if (!socialToken.starts_with(Prefix)) return std::nullopt;
    const std::vector<std::string> parts = Split(socialToken.substr(Prefix.size()), ':');
    if (parts.size() > 2 || !IsValidName(parts[0])) return std::nullopt;
    SocialIdentity identity{IdOf(parts[0]), parts[0], "", {}};
    if (parts.size() == 2) {
        for (const std::string& friendName : Split(parts[1], ',')) {
            // One bad friend name refuses the whole token. A trailing ':' does too, as it leaves
            // one empty name.
            if (!IsValidName(friendName)) return std::nullopt;
            identity.friends.push_back(IdOf(friendName));
        }
    }
    return identity;
}

}  // namespace taptail::server
