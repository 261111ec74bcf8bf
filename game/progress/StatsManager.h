#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/util/Singleton.h"

namespace taptail {

// The only place that changes the player's energy and scoin (apart from
// server results): refills energy by elapsed wall-clock time, keeps the
// balance equal to earned minus used, refreshes the scene's totals labels,
// saves after each change and asks the server client to upload the stats.
class StatsManager : public Singleton<StatsManager> {
  public:
    // Seconds since 1970-01-01 00:00 UTC.
    using WallClock = std::function<double()>;
    // Replaces the UTC clock (tests move time); set it before the first frame.
    void SetWallClock(WallClock clock) { clock_ = std::move(clock); }

    // Shows the score, star and scoin totals on the labels that exist.
    void UpdateStats();
    // Re-evaluates the refill timer for the given energy and saves.
    void OnEnergyChanged(int energy);
    // Seconds left in the running refill period as last computed; 0 when full.
    static float EnergyCountdown() { return _energyCountdown; }

    void DescreaseEnergy();
    void IncreaseEnergy(int amount);
    void SetFullEnergy();
    void IncreaseScoin(int amount);
    // Does not check the balance: callers check UserData::Scoin() first.
    void DecreaseScoin(int amount);
    void SetEarnScoin(int amount);

  protected:
    void OnSingletonAwake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void FindUI();
    void SetEnergyCountdown(float countdown);
    double CurrentTime() const;
    void CalculateScoin();
    void StartPeriodNow();
    void UploadStats();

    double _energyStartSeconds = 0;
    static inline float _energyCountdown = 0;
    engine::Ref<engine::Text> currentStars;
    engine::Ref<engine::Text> currentScores;
    engine::Ref<engine::Text> currentScoin;
    WallClock clock_;
    int sceneLoadedListener_ = 0;
};

}  // namespace taptail
