#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/progress/LevelResult.h"

namespace taptail {

// The one persisted record of the player, saved whole as "user.data" in the
// data directory. Every part of the game reads and changes it through
// Instance() and calls Save() after a change that must survive.
class UserData {
  public:
    static inline const std::string UserDataFile = "user.data";

    // The process-wide record, loaded from the save file on first use (a
    // fresh record when there is none). Nothing is written here.
    static UserData& Instance();
    // Test hook: drops the record so that the next Instance() makes and loads
    // a new one. References taken before are left dangling.
    static void ForgetInstanceForTests();

    // The defaults of a fresh record. Fields it does not list (name, avatar,
    // highest level, deaths and most tutorial flags) keep their values.
    void Reset();
    // Writes the whole record; false, with an error line and a notice for
    // the player (once until a save succeeds), when that fails.
    bool Save() const;

    bool IsFBLogin() const { return _isFBLogin; }
    void SetIsFBLogin(bool value) { _isFBLogin = value; }
    const std::string& AccessToken() const { return _accessToken; }
    void SetAccessToken(std::string value) { _accessToken = std::move(value); }
    const std::string& Username() const { return _username; }
    void SetUsername(std::string value) { _username = std::move(value); }
    const std::string& AvatarUrl() const { return _avatarUrl; }
    void SetAvatarUrl(std::string value) { _avatarUrl = std::move(value); }

    std::int32_t Energy() const { return _energy; }
    // Clamped to 0..Settings::MaxEnergy.
    void SetEnergy(std::int32_t value);
    std::int32_t Scoin() const { return _scoin; }
    void SetScoin(std::int32_t value) { _scoin = value; }
    std::int32_t UsedScoin() const { return _usedScoin; }
    void SetUsedScoin(std::int32_t value) { _usedScoin = value; }
    std::int32_t EarnScoin() const { return _earnScoin; }
    void SetEarnScoin(std::int32_t value) { _earnScoin = value; }

    // The lists are owned here and changed in place by their users.
    std::vector<std::int32_t>& SkinPurchasedIndexList() { return _skinPurchaseIndexList; }
    const std::vector<std::int32_t>& SkinPurchasedIndexList() const {
        return _skinPurchaseIndexList;
    }
    std::int32_t SelectedSkinIndex() const { return _selectedSkinIndex; }
    void SetSelectedSkinIndex(std::int32_t value) { _selectedSkinIndex = value; }

    bool BGMOn() const { return _isBGMOn; }
    void SetBGMOn(bool value) { _isBGMOn = value; }
    bool SFXOn() const { return _isSFXOn; }
    void SetSFXOn(bool value) { _isSFXOn = value; }

    // Interstitials between levels; rewarded videos, which the player asks
    // for, are shown either way.
    bool AdsOn() const { return _isAdsOn; }
    void SetAdsOn(bool value) { _isAdsOn = value; }
    // Whether analytics reports are written to a file in the data directory.
    bool AnalyticsOn() const { return _isAnalyticsOn; }
    void SetAnalyticsOn(bool value) { _isAnalyticsOn = value; }

    double EnergyStartSeconds() const { return _energyStartSeconds; }
    void SetEnergyStartSeconds(double value) { _energyStartSeconds = value; }
    std::int32_t HightestLevel() const { return _hightestLevel; }
    void SetHightestLevel(std::int32_t value) { _hightestLevel = value; }
    std::vector<LevelResult>& MapsData() { return _mapsData; }
    const std::vector<LevelResult>& MapsData() const { return _mapsData; }
    void SetMapsData(std::vector<LevelResult> value) { _mapsData = std::move(value); }

    bool WasPlayedTutorial() const { return _wasPlayedTutorial; }
    void SetWasPlayedTutorial(bool value) { _wasPlayedTutorial = value; }
    bool WasShowDied() const { return _wasShowDied; }
    void SetWasShowDied(bool value) { _wasShowDied = value; }
    bool CompleteBeginTutorial() const { return _completeBeginTutorial; }
    void SetCompleteBeginTutorial(bool value) { _completeBeginTutorial = value; }
    bool CompleteTutorialPhase1() const { return _completeTutorialPhase1; }
    void SetCompleteTutorialPhase1(bool value) { _completeTutorialPhase1 = value; }
    bool CompleteTutorialPhase1_2() const { return _completeTutorialPhase1_2; }
    void SetCompleteTutorialPhase1_2(bool value) { _completeTutorialPhase1_2 = value; }
    bool CompleteTutorialPhase2() const { return _completeTutorialPhase2; }
    void SetCompleteTutorialPhase2(bool value) { _completeTutorialPhase2 = value; }
    bool CompleteTutorialPhase3() const { return _completeTutorialPhase3; }
    void SetCompleteTutorialPhase3(bool value) { _completeTutorialPhase3 = value; }
    bool CompleteTutorialPhase4() const { return _completeTutorialPhase4; }
    void SetCompleteTutorialPhase4(bool value) { _completeTutorialPhase4 = value; }
    bool CompleteTutorialPhase5() const { return _completeTutorialPhase5; }
    void SetCompleteTutorialPhase5(bool value) { _completeTutorialPhase5 = value; }
    bool CompleteToolkitTutorial() const { return _completeToolkitTutorial; }
    void SetCompleteToolkitTutorial(bool value) { _completeToolkitTutorial = value; }

    std::int32_t FoodEat() const { return _foodEat; }
    void SetFoodEat(std::int32_t value) { _foodEat = value; }
    std::int32_t ReverseFoodEat() const { return _reverseFoodEat; }
    void SetReverseFoodEat(std::int32_t value) { _reverseFoodEat = value; }
    std::int32_t ShieldEat() const { return _shieldEat; }
    void SetShieldEat(std::int32_t value) { _shieldEat = value; }
    std::int32_t Died() const { return _died; }
    void SetDied(std::int32_t value) { _died = value; }
    // The best score of a survival run.
    std::int32_t BestSurvivalScore() const { return _bestSurvivalScore; }
    void SetBestSurvivalScore(std::int32_t value) { _bestSurvivalScore = value; }

    bool operator==(const UserData&) const = default;

    // Calls visit(key, field) for every saved field in declaration order;
    // the keys are the field names, or the property names of the flags that
    // have no field name of their own.
    template <class Self, class Visit>
    static void VisitFields(Self& self, Visit&& visit) {
        visit("_isFBLogin", self._isFBLogin);
        visit("_accessToken", self._accessToken);
        visit("_username", self._username);
        visit("_avatarUrl", self._avatarUrl);
        visit("_energy", self._energy);
        visit("_scoin", self._scoin);
        visit("_usedScoin", self._usedScoin);
        visit("_earnScoin", self._earnScoin);
        visit("_skinPurchaseIndexList", self._skinPurchaseIndexList);
        visit("_selectedSkinIndex", self._selectedSkinIndex);
        visit("_isBGMOn", self._isBGMOn);
        visit("_isSFXOn", self._isSFXOn);
        visit("_energyStartSeconds", self._energyStartSeconds);
        visit("_hightestLevel", self._hightestLevel);
        visit("_mapsData", self._mapsData);
        visit("_wasPlayedTutorial", self._wasPlayedTutorial);
        visit("WasShowDied", self._wasShowDied);
        visit("CompleteBeginTutorial", self._completeBeginTutorial);
        visit("CompleteTutorialPhase1", self._completeTutorialPhase1);
        visit("CompleteTutorialPhase1_2", self._completeTutorialPhase1_2);
        visit("CompleteTutorialPhase2", self._completeTutorialPhase2);
        visit("CompleteTutorialPhase3", self._completeTutorialPhase3);
        visit("CompleteTutorialPhase4", self._completeTutorialPhase4);
        visit("CompleteTutorialPhase5", self._completeTutorialPhase5);
        visit("CompleteToolkitTutorial", self._completeToolkitTutorial);
        visit("_foodEat", self._foodEat);
        visit("_reverseFoodEat", self._reverseFoodEat);
        visit("_shieldEat", self._shieldEat);
        visit("_died", self._died);
        visit("_isAdsOn", self._isAdsOn);
        visit("_isAnalyticsOn", self._isAnalyticsOn);
        visit("_bestSurvivalScore", self._bestSurvivalScore);
    }

  private:
    // Zero values until Reset, as for a newly made record.
    bool _isFBLogin = false;
    std::string _accessToken;
    std::string _username;
    std::string _avatarUrl;
    std::int32_t _energy = 0;
    std::int32_t _scoin = 0;
    std::int32_t _usedScoin = 0;
    std::int32_t _earnScoin = 0;
    std::vector<std::int32_t> _skinPurchaseIndexList;
    std::int32_t _selectedSkinIndex = 0;
    bool _isBGMOn = false;
    bool _isSFXOn = false;
    double _energyStartSeconds = 0;
    std::int32_t _hightestLevel = 0;
    std::vector<LevelResult> _mapsData;
    bool _wasPlayedTutorial = false;
    bool _wasShowDied = false;
    bool _completeBeginTutorial = false;
    bool _completeTutorialPhase1 = false;
    bool _completeTutorialPhase1_2 = false;
    bool _completeTutorialPhase2 = false;
    bool _completeTutorialPhase3 = false;
    bool _completeTutorialPhase4 = false;
    bool _completeTutorialPhase5 = false;
    bool _completeToolkitTutorial = false;
    std::int32_t _foodEat = 0;
    std::int32_t _reverseFoodEat = 0;
    std::int32_t _shieldEat = 0;
    std::int32_t _died = 0;
    bool _isAdsOn = false;
    bool _isAnalyticsOn = false;
    std::int32_t _bestSurvivalScore = 0;
};

void to_json(nlohmann::json& json, const UserData& data);
// Fields missing from the file take the fresh-record defaults; a field of
// the wrong type, or a value holding none of the fields, throws
// RecordFormatError. The fields are the ones VisitFields lists.
void from_json(const nlohmann::json& json, UserData& data);

}  // namespace taptail
