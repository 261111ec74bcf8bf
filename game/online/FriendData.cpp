/*
 * Remembers which friends were invited for coins and which for mana, as two lists of ids behind
 * one lazily loaded instance. The lists are what the methods work on; the two packed texts are
 * what the saved record holds, so Unpack runs after loading and Pack before saving. Add and Remove
 * save on every change. CheckCoinInvitedFriend walks the coin list, asking for one name at a time,
 * until a friend is found who plays.
 */
#include "game/online/FriendData.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/online/FacebookManager.h"
#include "game/progress/Helper.h"
#include "game/progress/RecordReader.h"

namespace taptail {
namespace {

std::unique_ptr<FriendData>& Stored() {
    static std::unique_ptr<FriendData> instance;
    return instance;
}

std::string Join(const std::vector<std::string>& ids) {
    std::string packed;
    // The comma goes before every id but the first: "12" and "34" give "12,34".
    for (const std::string& id : ids) packed += (packed.empty() ? "" : ",") + id;
    return packed;
}

std::vector<std::string> SplitIds(const std::string& packed) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    // An empty text gives no ids, and empty pieces, such as the one after a trailing separator,
    // are left out.
    while (start <= packed.size()) {
        std::size_t end = packed.find(FriendData::Separators, start);
        if (end == std::string::npos) end = packed.size();
        if (end > start) ids.push_back(packed.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

bool RemoveFirst(std::vector<std::string>& ids, const std::string& uid) {
    const auto found = std::find(ids.begin(), ids.end(), uid);
    if (found == ids.end()) return false;
    ids.erase(found);
    return true;
}

}  // namespace

FriendData& FriendData::Instance() {
    std::unique_ptr<FriendData>& instance = Stored();
    if (!instance) {
        instance = std::make_unique<FriendData>();
        // Loading goes into a separate object, so a failed load leaves the new instance with empty
        // lists. Only the packed texts are taken over.
        FriendData loaded;
        if (Helper::Load(FileName, loaded)) {
            instance->_strCoinInvitedFriends = loaded._strCoinInvitedFriends;
            instance->_strManaInvitedFriends = loaded._strManaInvitedFriends;
            instance->Unpack();
        }
    }
    return *instance;
}

void FriendData::ForgetInstanceForTests() {
    Stored().reset();
}

void FriendData::Unpack() {
    // Appends without clearing, so it must run once, on empty lists, as Instance() does.
    for (const std::string& id : SplitIds(_strCoinInvitedFriends))
        _coinInvitedFriends.push_back(id);
    for (const std::string& id : SplitIds(_strManaInvitedFriends))
        _manaInvitedFriends.push_back(id);
}

bool FriendData::Contains(const std::string& uid) const {
    return std::find(_coinInvitedFriends.begin(), _coinInvitedFriends.end(), uid) !=
               _coinInvitedFriends.end() ||
           std::find(_manaInvitedFriends.begin(), _manaInvitedFriends.end(), uid) !=
               _manaInvitedFriends.end();
}

// Every change is saved at once: an invitation must survive the run it was
// made in, and a paid one must not pay again after a restart.
bool FriendData::Add(std::vector<std::string>& ids, const std::string& uid) {
    // Contains looks through both lists, so a friend invited for mana is not added for coins as
    // well, nor the other way round.
    if (uid.empty() || Contains(uid)) return false;
    ids.push_back(uid);
    _isDirty = true;
    Save();
    return true;
}

bool FriendData::Remove(std::vector<std::string>& ids, const std::string& uid) {
    // An unknown id returns before the save, so nothing is written when nothing changed.
    if (!RemoveFirst(ids, uid)) return false;
    _isDirty = true;
    Save();
    return true;
}

bool FriendData::AddCoinInvitedFriend(const std::string& uid) {
    return Add(_coinInvitedFriends, uid);
}

bool FriendData::AddManaInvitedFriend(const std::string& uid) {
    return Add(_manaInvitedFriends, uid);
}

bool FriendData::RemoveCoinInvitedFriend(const std::string& uid) {
    return Remove(_coinInvitedFriends, uid);
}

bool FriendData::RemoveManaInvitedFriend(const std::string& uid) {
    return Remove(_manaInvitedFriends, uid);
}

void FriendData::CheckCoinInvitedFriend(std::function<void(const std::string&)> callback,
                                        NameLookup lookup) {
    if (!lookup)
        lookup = [](const std::string& uid, std::function<void(const std::string&)> done) {
            FacebookManager::GetAppUserName(uid, std::move(done));
        };
    Check(0, std::move(callback), std::move(lookup));
}

void FriendData::Check(std::size_t index, std::function<void(const std::string&)> callback,
                       NameLookup lookup) {
    // The end of the list, or an empty list, is reported as "".
    if (index >= _coinInvitedFriends.size()) {
        if (callback) callback("");
        return;
    }
    // Copied, because the answer may come after the list has changed. The callback below also
    // holds `this`, so the instance must still exist when the lookup answers.
    const std::string uid = _coinInvitedFriends[index];
    lookup(uid, [this, index, uid, callback, lookup](const std::string& name) {
        if (!name.empty()) {
            // The id is removed and the list saved before the caller hears the name, so the same
            // invite is not reported twice. The walk stops here: with a, b and c invited and only
            // b and c playing, this check reports b and a later one c.
            RemoveCoinInvitedFriend(uid);
            if (callback) callback(name);
            return;
        }
        Check(index + 1, callback, lookup);
    });
}

void FriendData::Pack() {
    _strCoinInvitedFriends = Join(_coinInvitedFriends);
    _strManaInvitedFriends = Join(_manaInvitedFriends);
}

bool FriendData::Save() {
    // The flag says only that the packed texts lag behind the lists. The record is written either
    // way, so after a failed write another Save() tries again with the texts already packed.
    if (_isDirty) {
        Pack();
        _isDirty = false;
    }
    return Helper::Save(*this, FileName);
}

void to_json(nlohmann::json& json, const FriendData& data) {
    // Writes the packed texts and not the lists, so changes in the lists reach the record only
    // through Pack().
    json = {{"_version", data._version},
            {"_strCoinInvitedFriends", data._strCoinInvitedFriends},
            {"_strManaInvitedFriends", data._strManaInvitedFriends}};
}

void from_json(const nlohmann::json& json, FriendData& data) {
    const RecordReader reader(json);
    reader.Read("_version", data._version);
    reader.Read("_strCoinInvitedFriends", data._strCoinInvitedFriends);
    reader.Read("_strManaInvitedFriends", data._strManaInvitedFriends);
}

}  // namespace taptail
