/*
 * Keeps accounts, tokens, posts and invitations in memory behind one mutex. accounts_ holds each
 * account under its id and idByName_ leads from a name to that id, so both are written together;
 * no account is ever removed, which is why ids kept in friends, tokens and invitations can be
 * looked up with at(). Callers receive copies and hold nothing that needs the lock. The mutex is
 * not recursive, so a method may call another locking one only while it does not hold the lock
 * itself, as Identity does.
 */
#include "server/SocialNetwork.h"

#include <algorithm>
#include <chrono>

#include "server/Secrets.h"

namespace taptail::server {
namespace {

bool IsValidAccountName(const std::string& name) {
    return !name.empty() && name.size() <= SocialNetwork::MaxNameLength && name.front() != ' ' &&
           name.back() != ' ' && std::none_of(name.begin(), name.end(), [](char c) {
               // char may be signed, and without the cast the bytes of a UTF-8 letter outside
               // ASCII would be negative and pass for control characters.
               return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
           });
}

}  // namespace

SocialNetwork::SocialNetwork(SocialConfig config) : config_(std::move(config)) {}

std::int64_t SocialNetwork::Now() const {
    if (config_.clock) return config_.clock();
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Random ids, so that an account made after a restart never takes over the
// game progress stored for an account of an earlier run.
std::string SocialNetwork::NewId() {
    return Secrets::Hex(Secrets::RandomBytes(8));
}

void SocialNetwork::SetPublicUrl(const std::string& url) {
    std::lock_guard lock(mutex_);
    // The trailing slashes go because PictureUrl adds its own: "host//" is kept as "host".
    publicUrl_ = url;
    while (!publicUrl_.empty() && publicUrl_.back() == '/') publicUrl_.pop_back();
}

std::string SocialNetwork::PictureUrl(const std::string& id, int size) const {
    std::lock_guard lock(mutex_);
    const std::string side = std::to_string(size);
    return publicUrl_ + "/social/graph/" + id + "/picture?type=square&width=" + side +
           "&height=" + side;
}

std::optional<std::string> SocialNetwork::CreateAccount(const std::string& name,
                                                        const std::string& password) {
    if (!IsValidAccountName(name) || password.empty()) return std::nullopt;
    const std::string salt = Secrets::RandomBytes(16);
    const std::string hash = Secrets::PasswordHash(password, salt);
    std::lock_guard lock(mutex_);
    // The test and the two insertions share one lock, so of two simultaneous calls for one name
    // just one succeeds.
    if (idByName_.contains(name)) return std::nullopt;
    const std::string id = NewId();
    accounts_[id] = Stored{Account{id, name, false, {}}, salt, hash};
    idByName_[name] = id;
    return id;
}

std::vector<SocialNetwork::Account> SocialNetwork::Accounts() const {
    std::lock_guard lock(mutex_);
    std::vector<Account> all;
    for (const auto& [name, id] : idByName_) all.push_back(accounts_.at(id).account);
    return all;
}

std::optional<SocialNetwork::Account> SocialNetwork::Find(const std::string& id) const {
    std::lock_guard lock(mutex_);
    const auto found = accounts_.find(id);
    if (found == accounts_.end()) return std::nullopt;
    return found->second.account;
}

bool SocialNetwork::Befriend(const std::string& a, const std::string& b) {
    std::lock_guard lock(mutex_);
    // Both ids must exist here, since operator[] below would otherwise create blank accounts.
    // Repeating a friendship changes nothing and still answers true.
    if (a == b || !accounts_.contains(a) || !accounts_.contains(b)) return false;
    accounts_[a].account.friends.insert(b);
    accounts_[b].account.friends.insert(a);
    return true;
}

std::optional<SocialNetwork::Token> SocialNetwork::Login(const std::string& name,
                                                         const std::string& password,
                                                         const std::set<std::string>& permissions) {
    std::unique_lock lock(mutex_);
    const auto id = idByName_.find(name);
    if (id == idByName_.end()) return std::nullopt;
    // A copy, because the record is read after the lock is released.
    const Stored stored = accounts_.at(id->second);
    lock.unlock();
    // The slow digest runs unlocked, so that other calls go on meanwhile.
    if (!Secrets::SameSecret(Secrets::PasswordHash(password, stored.salt), stored.passwordHash))
        return std::nullopt;
    const std::string token = Secrets::NewAccessToken();
    const std::int64_t now = Now();
    lock.lock();
    // Expired tokens are removed just at a login, so until the next one Check answers Expired for
    // them and afterwards Unknown.
    std::erase_if(tokens_, [now](const auto& entry) { return entry.second.expiresAt <= now; });
    // Kept under the token's hash; the token itself goes to the caller and is not stored. The
    // clock counts microseconds, so 86400 seconds add 86,400,000,000.
    tokens_[Secrets::Hash(token)] =
        TokenRecord{stored.account.id, permissions, now + config_.tokenLifetimeSeconds * 1'000'000};
    accounts_[stored.account.id].account.appUser = true;
    return Token{token, stored.account.id, config_.tokenLifetimeSeconds};
}

SocialNetwork::TokenState SocialNetwork::Check(const std::string& accessToken, Grant* grant) const {
    if (accessToken.empty()) return TokenState::Unknown;
    const std::int64_t now = Now();
    std::lock_guard lock(mutex_);
    const auto found = tokens_.find(Secrets::Hash(accessToken));
    if (found == tokens_.end()) return TokenState::Unknown;
    // The last moment is excluded: a token with expiresAt 1000 is valid at 999 and expired at
    // 1000. grant is written for a valid token alone and may be null.
    if (found->second.expiresAt <= now) return TokenState::Expired;
    if (grant)
        *grant = Grant{accounts_.at(found->second.accountId).account, found->second.permissions};
    return TokenState::Valid;
}

std::optional<SocialIdentity> SocialNetwork::Identity(const std::string& accessToken) const {
    Grant grant;
    if (Check(accessToken, &grant) != TokenState::Valid) return std::nullopt;
    SocialIdentity identity{
        grant.account.id, grant.account.name, PictureUrl(grant.account.id, 100), {}};
    // Friends are only told to an app the player allowed to know them.
    if (grant.permissions.contains("user_friends"))
        identity.friends.assign(grant.account.friends.begin(), grant.account.friends.end());
    return identity;
}

std::string SocialNetwork::AddPost(Post post) {
    std::lock_guard lock(mutex_);
    // Numbered over the posts of all authors, and posts_ never shrinks, so ids stay distinct: the
    // third post, by author "ab", is "ab_3".
    post.id = post.author + "_" + std::to_string(posts_.size() + 1);
    posts_.push_back(post);
    return post.id;
}

std::vector<SocialNetwork::Post> SocialNetwork::PostsBy(const std::string& author) const {
    std::lock_guard lock(mutex_);
    std::vector<Post> found;
    std::copy_if(posts_.begin(), posts_.end(), std::back_inserter(found),
                 [&](const Post& post) { return post.author == author; });
    return found;
}

SocialNetwork::AppRequest SocialNetwork::SendAppRequest(const std::string& from,
                                                        const std::string& title,
                                                        const std::string& message,
                                                        const std::string& data) {
    std::lock_guard lock(mutex_);
    AppRequest request{std::to_string(requests_.size() + 1), from, {}, title, message, data, {}};
    // The recipients are fixed now: friends made later are not added, and a sender whose friends
    // all play gets a stored invitation with none.
    const auto sender = accounts_.find(from);
    if (sender != accounts_.end())
        for (const std::string& friendId : sender->second.account.friends)
            if (!accounts_.at(friendId).account.appUser) request.to.push_back(friendId);
    requests_.push_back(request);
    return request;
}

std::vector<SocialNetwork::AppRequest> SocialNetwork::RequestsTo(const std::string& id) const {
    std::lock_guard lock(mutex_);
    std::vector<AppRequest> found;
    // An accepted invitation drops out for that account alone; other invitations to it stay until
    // accepted themselves.
    for (const AppRequest& request : requests_)
        if (std::find(request.to.begin(), request.to.end(), id) != request.to.end() &&
            !request.accepted.contains(id))
            found.push_back(request);
    return found;
}

bool SocialNetwork::Accept(const std::string& requestId, const std::string& id) {
    std::lock_guard lock(mutex_);
    for (AppRequest& request : requests_) {
        if (request.id != requestId) continue;
        // Answering false here also guards at() below: whoever is in the list came from a friends
        // set and so has an account. Accepting twice answers true again.
        if (std::find(request.to.begin(), request.to.end(), id) == request.to.end()) return false;
        request.accepted.insert(id);
        accounts_.at(id).account.appUser = true;
        return true;
    }
    return false;
}

}  // namespace taptail::server
