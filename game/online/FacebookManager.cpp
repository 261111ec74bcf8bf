/*
 * Puts the game's sharing and inviting on top of SocialSdk::Current(). Share and RequestFriend
 * note what was asked and pass the real work to WhenSignedIn, which gets the SDK ready and the
 * player signed in before it runs ShareLink or Request. The answer to an invitation ends in
 * FriendData, which keeps the invited ids. GetAppUserName serves the later step of finding out
 * whether an invited friend now plays.
 */
#include "game/online/FacebookManager.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Log.h"
#include "game/core/Settings.h"
#include "game/online/FriendData.h"
#include "game/progress/Helper.h"
#include "game/screens/OfflineNotice.h"

namespace taptail {
namespace {

constexpr std::size_t kMaxIdLength = 64;

// Percent-encodes all but the unreserved characters of RFC 3986.
std::string UrlEncode(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Without the cast a byte above 0x7f could be negative, which std::isalnum does not accept
        // and which would index kHex out of range. A space, 0x20, gives the digits 2 and 0 and so
        // "%20".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0f];
        }
    }
    return encoded;
}

// The text form of a JSON value: strings as they are, others as JSON.
std::string TextOf(const nlohmann::json& value) {
    // An id sent as the number 42 becomes "42", the same text as an id sent as a string.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void FacebookManager::InitFacebook(InitCallback callback) {
    SocialSdk::Current().Init([callback](bool ready) {
        SocialSdk::Current().LogAppActivation();
        if (callback) callback(ready);
    });
    // This true is given whatever state the SDK is in, so a caller that needs readiness asks
    // IsInitialized(), as WhenSignedIn does.
    if (callback) callback(true);
}

bool FacebookManager::IsLogin() const {
    return SocialSdk::Current().IsLoggedIn();
}

bool FacebookManager::IsInitialized() const {
    return SocialSdk::Current().IsInitialized();
}

std::string FacebookManager::AccessToken() const {
    return SocialSdk::Current().AccessToken();
}

void FacebookManager::Login(LoginCallback callback) {
    ++loginsAsked_;
    SocialSdk::Current().LogIn(Settings::FBPerms, std::move(callback));
}

void FacebookManager::WhenSignedIn(std::function<void()> action) {
    const auto signInThenAct = [this, action] {
        if (IsLogin()) {
            action();
            return;
        }
        // The login result is left unread; the SDK's own state afterwards decides. When sign-in
        // fails while the game is online, the action is dropped without a notice.
        Login([action](const LoginResult&) {
            if (SocialSdk::Current().IsLoggedIn())
                action();
            else if (!Helper::IsOnline())
                OfflineNotice::Raise();
        });
    };
    if (IsInitialized()) {
        signInThenAct();
        return;
    }
    // The first, immediate answer finds the SDK not yet ready and waits for
    // the second.
    InitFacebook([signInThenAct](bool) {
        if (SocialSdk::Current().IsInitialized()) signInThenAct();
    });
}

void FacebookManager::Share(const std::string& contentUrl, const std::string& info,
                            const std::string& imageUrl, ShareCallback callback) {
    // Noted before the sign-in, so a share that is later dropped is listed too. The callback does
    // not run for a dropped share.
    sharesAsked_.push_back({contentUrl, info, imageUrl});
    WhenSignedIn([this, contentUrl, info, imageUrl, callback] {
        ShareLink(contentUrl, info, imageUrl, callback);
    });
}

void FacebookManager::ShareLink(const std::string& contentUrl, const std::string& info,
                                const std::string& imageUrl, ShareCallback callback) {
    // Does not check the sign-in itself; Share does that before it comes here.
    SocialSdk::Current().ShareLink({contentUrl, info, ShareDescription, imageUrl},
                                   [callback](const ShareResult& result) {
                                       if (callback) callback(result);
                                   });
}

void FacebookManager::RequestFriend(const std::string& title, const std::string& message,
                                    RequestObject object) {
    friendRequestsAsked_.push_back({title, message, object});
    WhenSignedIn([this, title, message, object] { Request(title, message, object); });
}

void FacebookManager::Request(const std::string& title, const std::string& message,
                              RequestObject object) {
    // Anything but Energy is handled as a coin invite, both in the tag sent and in the list that
    // records the ids.
    const bool energy = object == RequestObject::Energy;
    SocialSdk::Current().SendAppRequest(
        {message, {"app_non_users"}, energy ? Energy : Coin, title},
        [energy](const SocialSdk::RequestResult& result) {
            // The key is tested first because operator[] on a const JSON object must not be asked
            // for a missing one. An answer with an error or without "to" records nobody.
            if (!result.error.empty() || !result.table.is_object() || !result.table.contains("to"))
                return;
            const nlohmann::json& to = result.table["to"];
            const auto record = [energy](const std::string& id, const char* logPrefix) {
                if (energy) {
                    FriendData::Instance().AddManaInvitedFriend(id);
                    return;
                }
                FriendData::Instance().AddCoinInvitedFriend(id);
                engine::Log::Info(logPrefix + id);
            };
            // The ids come either as a JSON array or as one text with commas between them.
            if (to.is_array()) {
                for (const nlohmann::json& id : to) record(TextOf(id), "Add: ");
                return;
            }
            const std::string ids = TextOf(to);
            std::size_t start = 0;
            // Empty pieces are skipped: "12,,34" records "12" from 0 to 2, finds nothing between
            // the commas at 2 and 3, then records "34" from 4 to 6. Start becomes 7, past the size
            // of 6, and the loop ends.
            while (start <= ids.size()) {
                std::size_t end = ids.find(',', start);
                if (end == std::string::npos) end = ids.size();
                if (end > start) record(ids.substr(start, end - start), "Add - Array: ");
                start = end + 1;
            }
        });
}

std::optional<std::string> FacebookManager::AppUserNameQuery(const std::string& uid) {
    // "10042" passes and gives "me?fields=friends.uid(10042)"; an empty id, one of 65 characters
    // or one with a bracket, comma or space gives no query.
    const bool plain =
        !uid.empty() && uid.size() <= kMaxIdLength &&
        std::all_of(uid.begin(), uid.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        });
    if (!plain) return std::nullopt;
    return "me?fields=friends.uid(" + UrlEncode(uid) + ")";
}

void FacebookManager::GetAppUserName(const std::string& uid,
                                     std::function<void(const std::string&)> callback) {
    // With nobody to tell, no lookup is made. Otherwise a refused id and a failed query both
    // answer "", which FriendData::Check relies on to go on to the next id.
    if (!callback) return;
    const std::optional<std::string> query = AppUserNameQuery(uid);
    if (!query) {
        // The id itself is not logged: it came from outside.
        engine::Log::Info("Friend name not looked up: the id is not only digits and letters");
        callback("");
        return;
    }
    SocialSdk::Current().GraphGet(*query, [callback](const SocialSdk::GraphResult& result) {
        const nlohmann::json& table = result.table;
        // The order matters: each test makes the next access valid, down to element 0, which is
        // read only after the list is known not to be empty.
        if (!result.error.empty() || !table.is_object() || !table.contains("friends") ||
            !table["friends"].is_object() || !table["friends"].contains("data") ||
            !table["friends"]["data"].is_array() || table["friends"]["data"].empty() ||
            !table["friends"]["data"][0].is_object() ||
            !table["friends"]["data"][0].contains("name")) {
            callback("");
            return;
        }
        callback(TextOf(table["friends"]["data"][0]["name"]));
    });
}

}  // namespace taptail
