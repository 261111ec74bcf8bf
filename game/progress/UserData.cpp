/*
 * Holds the player record as one lazily loaded instance and converts it to and from JSON. The
 * first Instance call loads the file through Helper and falls back to the Reset values when there
 * is nothing usable; Save writes the whole record and reports the result to RecordNotices. Both
 * conversions walk VisitFields, so a field listed there is written and read under the same key.
 */
#include "game/progress/UserData.h"

#include <algorithm>
#include <memory>

#include "game/core/Settings.h"
#include "game/progress/DataDirectory.h"
#include "game/progress/Helper.h"
#include "game/progress/RecordNotices.h"
#include "game/progress/RecordReader.h"

namespace taptail {
namespace {

// Held by pointer so that tests can drop the record and make the next Instance call load it again.
// References obtained earlier are invalid after that.
std::unique_ptr<UserData>& TheInstance() {
    static std::unique_ptr<UserData> instance;
    return instance;
}

}  // namespace

UserData& UserData::Instance() {
    std::unique_ptr<UserData>& instance = TheInstance();
    if (!instance) {
        // The pointer is set before loading, so a call to Instance made during the load or a
        // notice gets this object instead of starting a second load.
        instance = std::make_unique<UserData>();
        switch (Helper::LoadRecord(UserDataFile, *instance)) {
            case SaveFile::ReadOutcome::Loaded:
                break;
            case SaveFile::ReadOutcome::Restored:
                RecordNotices::RestoredFromBackup();
                break;
            case SaveFile::ReadOutcome::Lost:
                RecordNotices::StartedAfresh();
                instance->Reset();
                break;
            case SaveFile::ReadOutcome::Missing:
                instance->Reset();
                break;
        }
    }
    return *instance;
}

void UserData::ForgetInstanceForTests() {
    TheInstance().reset();
}

// These values are also the defaults for fields absent from a loaded record, because from_json
// starts from them. Changing one changes how older records load.
void UserData::Reset() {
    _isFBLogin = false;
    _accessToken.clear();
    _energy = Settings::InitEnergy;
    _scoin = 0;
    _usedScoin = 0;
    _earnScoin = 0;
    // The selected skin has to be an owned one, so index 0 is set as both.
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
    if (!Helper::Save(*this, UserDataFile)) {
        RecordNotices::SaveFailed(DataDirectory::Path());
        return false;
    }
    RecordNotices::SaveSucceeded();
    return true;
}

void UserData::SetEnergy(std::int32_t value) {
    // The lower bound matters too: taking a unit at 0 asks for -1 and stays at 0.
    _energy = std::clamp(value, 0, Settings::MaxEnergy);
}

void to_json(nlohmann::json& json, const UserData& data) {
    json = nlohmann::json::object();
    UserData::VisitFields(data, [&json](const char* key, const auto& field) { json[key] = field; });
}

void from_json(const nlohmann::json& json, UserData& data) {
    const RecordReader reader(json);
    // Valid JSON that holds none of the fields is not a player's record: a
    // file overwritten by something else, or emptied.
    bool holdsAField = false;
    // The visit supplies only the key names; the values in data are not looked at.
    UserData::VisitFields(data, [&json, &holdsAField](const char* key, const auto&) {
        holdsAField = holdsAField || json.contains(key);
    });
    if (!holdsAField) throw RecordFormatError("holds none of the player record's fields");
    // Fields are read into a separate record, so one of the wrong type throws before data is
    // touched and a failed load leaves the caller's record as it was.
    UserData loaded;
    loaded.Reset();
    UserData::VisitFields(loaded,
                          [&reader](const char* key, auto& field) { reader.Read(key, field); });
    // A hand-edited file may hold more energy than the counter allows.
    loaded.SetEnergy(loaded.Energy());
    data = std::move(loaded);
}

}  // namespace taptail
