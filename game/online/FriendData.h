#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace taptail {

// Whom the player invited through the social network, per reward kind.
// Saved as "friend.data" in the data directory after every change, so that
// invitations made in one run still pay in the next.
class FriendData {
  public:
    static inline const std::string FileName = "friend.data";
    static constexpr char Separators = ',';

    // Answers a friend's name, or "" while they do not play the game yet.
    using NameLookup =
        std::function<void(const std::string& uid, std::function<void(const std::string&)>)>;

    // Made and loaded from the data directory on first use.
    static FriendData& Instance();
    // Drops the record, so that the next use loads it again, as in a new run.
    static void ForgetInstanceForTests();

    bool AddCoinInvitedFriend(const std::string& uid);
    bool AddManaInvitedFriend(const std::string& uid);
    bool RemoveCoinInvitedFriend(const std::string& uid);
    bool RemoveManaInvitedFriend(const std::string& uid);

    // Finds the first invited friend, in invitation order, who now plays,
    // crosses them off and reports their name; "" when nobody does. The ids
    // are looked up one at a time. `lookup` defaults to the social network's.
    void CheckCoinInvitedFriend(std::function<void(const std::string&)> callback,
                                NameLookup lookup = {});

    void Pack();
    bool Save();

    const std::vector<std::string>& coinInvitedFriends() const { return _coinInvitedFriends; }
    const std::vector<std::string>& manaInvitedFriends() const { return _manaInvitedFriends; }

    friend void to_json(nlohmann::json& json, const FriendData& data);
    friend void from_json(const nlohmann::json& json, FriendData& data);

  private:
    bool Contains(const std::string& uid) const;
    bool Add(std::vector<std::string>& ids, const std::string& uid);
    bool Remove(std::vector<std::string>& ids, const std::string& uid);
    void Unpack();
    void Check(std::size_t index, std::function<void(const std::string&)> callback,
               NameLookup lookup);

    std::int32_t _version = 1;
    std::string _strCoinInvitedFriends;
    std::string _strManaInvitedFriends;
    std::vector<std::string> _coinInvitedFriends;
    std::vector<std::string> _manaInvitedFriends;
    bool _isDirty = false;
};

}  // namespace taptail
