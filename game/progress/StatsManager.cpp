/*
 * Keeps the energy refill and the scoin balance in UserData and shows the totals on the scene's
 * labels. Energy changes write the record first and then call OnEnergyChanged, which starts,
 * evaluates or clears the refill period and saves. Scoin changes adjust the earned or used total
 * and end in CalculateScoin, which derives the balance, saves, refreshes the labels and uploads.
 * The period start lives both in _energyStartSeconds and in the record, and a change to one must
 * be made to the other.
 */
#include "game/progress/StatsManager.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/Settings.h"
#include "game/online/ApiManager.h"
#include "game/progress/UserData.h"

namespace taptail {
namespace {

double SystemUtcSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Counters from an edited file or a server may sit near the limits; sums
// saturate instead of overflowing.
std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t Balance(const UserData& data) {
    // Widening one operand makes the subtraction 64-bit, so it cannot overflow before Saturated
    // clamps it.
    return Saturated(std::int64_t{data.EarnScoin()} - data.UsedScoin());
}

void FindLabel(engine::Scene& scene, engine::Ref<engine::Text>& label, const std::string& name) {
    // A label already held is kept. If the scene lacks the named object the reference stays empty,
    // which UpdateStats allows for.
    if (label) return;
    if (engine::GameObject* object = scene.Find(name)) label = object->GetComponent<engine::Text>();
}

}  // namespace

void StatsManager::OnSingletonAwake() {
    // Taken at once so that an operation called before the first frame
    // continues the saved refill period instead of starting a new one. The
    // countdown belongs to the process's one ledger and is evaluated afresh.
    _energyStartSeconds = UserData::Instance().EnergyStartSeconds();
    _energyCountdown = 0;
    sceneLoadedListener_ = engine().OnSceneLoaded([this](const std::string&) {
        FindUI();
        UpdateStats();
    });
}

void StatsManager::Start() {
    FindUI();
    // The countdown is still 0 from OnSingletonAwake, so this call evaluates the saved period and
    // credits the units earned while the game was closed.
    OnEnergyChanged(UserData::Instance().Energy());
}

void StatsManager::OnDestroy() {
    // The listener captures this, so it must not outlive the object.
    if (sceneLoadedListener_) engine().RemoveSceneLoadedListener(sceneLoadedListener_);
}

void StatsManager::FindUI() {
    engine::Scene& scene = engine().scene();
    FindLabel(scene, currentScores, Settings::AllScoreValue);
    FindLabel(scene, currentStars, Settings::AllStarValue);
    FindLabel(scene, currentScoin, Settings::ScoinValue);
}

double StatsManager::CurrentTime() const {
    return clock_ ? clock_() : SystemUtcSeconds();
}

void StatsManager::StartPeriodNow() {
    _energyStartSeconds = CurrentTime();
    UserData::Instance().SetEnergyStartSeconds(_energyStartSeconds);
}

// The record must already hold the given energy: the argument only decides whether the counter is
// full, while crediting reads the record.
void StatsManager::OnEnergyChanged(int energy) {
    UserData& data = UserData::Instance();
    if (energy >= Settings::MaxEnergy) {
        _energyCountdown = 0;
        // A start of 0 means that no period is running; the branch below answers it by starting
        // one now.
        _energyStartSeconds = 0;
        data.SetEnergyStartSeconds(0);
    } else if (_energyCountdown <= 0) {
        // The elapsed time is subtracted in double and only then narrowed. A float holding
        // present-day epoch seconds moves in steps of 128 seconds, too coarse for a countdown.
        float countdown = Settings::EnergyDelayTime;
        if (_energyStartSeconds <= 0)
            StartPeriodNow();
        else
            countdown =
                Settings::EnergyDelayTime - static_cast<float>(CurrentTime() - _energyStartSeconds);
        SetEnergyCountdown(countdown);
    }
    data.Save();
}

void StatsManager::SetEnergyCountdown(float countdown) {
    // One unit for each whole period elapsed since the period start; the
    // period now running starts where the last credited one ended.
    _energyCountdown = countdown;
    if (_energyCountdown > 0) return;
    UserData& data = UserData::Instance();
    if (data.Energy() >= Settings::MaxEnergy) return;
    // With a delay of 300 and a start 700 seconds ago, the countdown enters as -400. Two passes
    // add 2 energy, move the start on by 600 and leave 200, so the 100 seconds already spent in
    // the third period still count.
    do {
        data.SetEnergy(data.Energy() + 1);
        // Time beyond the last unit is not banked. The start left here is stale, but
        // DescreaseEnergy replaces it when the counter next leaves full.
        if (data.Energy() == Settings::MaxEnergy) return;
        _energyStartSeconds += Settings::EnergyDelayTime;
        _energyCountdown += Settings::EnergyDelayTime;
        data.SetEnergyStartSeconds(_energyStartSeconds);
    } while (_energyCountdown <= 0);
}

void StatsManager::DescreaseEnergy() {
    UserData& data = UserData::Instance();
    // Tested before the energy drops, since a period begins when the counter leaves full. Below
    // full, one is already running, and restarting it would lose its progress.
    if (data.Energy() == Settings::MaxEnergy) StartPeriodNow();
    data.SetEnergy(data.Energy() - 1);
    OnEnergyChanged(data.Energy());
    UploadStats();
}

void StatsManager::IncreaseEnergy(int amount) {
    UserData& data = UserData::Instance();
    data.SetEnergy(Saturated(std::int64_t{data.Energy()} + amount));
    // Read back because SetEnergy clamps: the stored value may be less than the sum.
    OnEnergyChanged(data.Energy());
    UploadStats();
}

void StatsManager::SetFullEnergy() {
    UserData::Instance().SetEnergy(Settings::MaxEnergy);
    OnEnergyChanged(Settings::MaxEnergy);
    UploadStats();
}

void StatsManager::IncreaseScoin(int amount) {
    UserData& data = UserData::Instance();
    data.SetEarnScoin(Saturated(std::int64_t{data.EarnScoin()} + amount));
    CalculateScoin();
}

void StatsManager::DecreaseScoin(int amount) {
    UserData& data = UserData::Instance();
    // Spending raises the used total and leaves the earned one alone: 100 earned and 30 used give
    // 70. A sum such as 2147483640 + 100 stops at 2147483647.
    data.SetUsedScoin(Saturated(std::int64_t{data.UsedScoin()} + amount));
    CalculateScoin();
}

void StatsManager::SetEarnScoin(int amount) {
    UserData::Instance().SetEarnScoin(amount);
    CalculateScoin();
}

void StatsManager::CalculateScoin() {
    UserData& data = UserData::Instance();
    data.SetScoin(Balance(data));
    data.Save();
    UpdateStats();
    UploadStats();
}

void StatsManager::UpdateStats() {
    UserData& data = UserData::Instance();
    // Summed in 64 bits, as many 32-bit level scores together may exceed 32 bits.
    std::int64_t scores = 0;
    std::int64_t stars = 0;
    for (const LevelResult& result : data.MapsData()) {
        scores += result.score();
        stars += result.star();
    }
    if (currentScores) currentScores->SetText(std::to_string(scores));
    if (currentStars) currentStars->SetText(std::to_string(stars));
    if (!currentScoin) return;
    // Derived again from the earned and used totals, so a stored balance that disagrees with them
    // is replaced before it is shown.
    data.SetScoin(Balance(data));
    data.Save();
    currentScoin->SetText(std::to_string(data.Scoin()));
}

void StatsManager::UploadStats() {
    // The server client applies any reply to the record itself.
    StartRoutine(ApiManager::Instance()->UpdateStats([](std::shared_ptr<ApiUserStatsResult>) {}));
}

}  // namespace taptail
