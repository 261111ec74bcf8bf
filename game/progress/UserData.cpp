#include "game/progress/UserData.h"

#include <algorithm>
#include <memory>

#include "game/core/Settings.h"
#include "game/progress/Helper.h"
#include "game/progress/RecordReader.h"

namespace taptail {
namespace {

std::unique_ptr<UserData>& TheInstance() {
    static std::unique_ptr<UserData> instance;
    return instance;
}

}  // namespace

UserData& UserData::Instance() {
    std::unique_ptr<UserData>& instance = TheInstance();
    if (!instance) {
        instance = std::make_unique<UserData>();
        if (!Helper::Load(UserDataFile, *instance)) instance->Reset();
    }
    return *instance;
}

void UserData::ForgetInstanceForTests() {
    TheInstance().reset();
}

void UserData::Reset() {
    _isFBLogin = false;
    _accessToken.clear();
    _energy = Settings::InitEnergy;
    _scoin = 0;
    _usedScoin = 0;
    _earnScoin = 0;
    _skinPurchaseIndexList = {0};
    _selectedSkinIndex = 0;
    _isBGMOn = true;
    _isSFXOn = true;
    _isAdsOn = true;
    _isAnalyticsOn = false;
    _bestSurvivalScore = 0;
    _energyStartSeconds = 0;
    _mapsData.clear();
    _wasPlayedTutorial = true;
    _completeBeginTutorial = false;
    _foodEat = 0;
    _reverseFoodEat = 0;
    _shieldEat = 0;
}

bool UserData::Save() const {
    return Helper::Save(*this, UserDataFile);
}

void UserData::SetEnergy(std::int32_t value) {
    _energy = std::clamp(value, 0, Settings::MaxEnergy);
}

void to_json(nlohmann::json& json, const UserData& data) {
    json = nlohmann::json::object();
    UserData::VisitFields(data, [&json](const char* key, const auto& field) { json[key] = field; });
}

void from_json(const nlohmann::json& json, UserData& data) {
    const RecordReader reader(json);
    UserData loaded;
    loaded.Reset();
    UserData::VisitFields(loaded,
                          [&reader](const char* key, auto& field) { reader.Read(key, field); });
    // A hand-edited file may hold more energy than the counter allows.
    loaded.SetEnergy(loaded.Energy());
    data = std::move(loaded);
}

}  // namespace taptail
