/*
 * Tests the ledger that refills energy over time, keeps the coin counters in step and fills the
 * total labels. A test sets up the record with Given() or directly, calls StartLedger(), which
 * performs the start-up refill in its first frame, and then triggers changes. Saved() reads the
 * file instead of the cached record, so the checks show what has really been written. Time comes
 * from the fixture's now, which the tests advance by hand.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ProgressTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/progress/StatsManager.h"

namespace taptail::testing {
namespace {

constexpr double kNow = 1'700'000'000.0;

class ProgressLedger : public ProgressTest {
  protected:
    // Makes the ledger on a clock the test moves and runs its start-up frame.
    StatsManager& StartLedger(engine::Engine& on) {
        StatsManager& ledger = *StatsManager::Instance();
        // The clock has to be in place before the first frame, because that frame computes the
        // refill. The lambda reads now on each call, so a test moves time by changing the member.
        ledger.SetWallClock([this] { return now; });
        on.Tick(0);
        return ledger;
    }
    StatsManager& StartLedger() { return StartLedger(engine); }

    // Saves the record the ledger starts from.
    void Given(int energy, double periodStart, int earned = 0, int used = 0) {
        // Must come before StartLedger(), which works from these values. The coin balance is
        // derived here so that the record starts out consistent.
        UserData& data = UserData::Instance();
        data.SetEnergy(energy);
        data.SetEnergyStartSeconds(periodStart);
        data.SetEarnScoin(earned);
        data.SetUsedScoin(used);
        data.SetScoin(earned - used);
        ASSERT_TRUE(data.Save());
    }

    static UserData Saved() {
        UserData saved;
        EXPECT_TRUE(Helper::Load(UserData::UserDataFile, saved));
        return saved;
    }

    engine::Text& AddLabel(const std::string& name) {
        return engine.scene().CreateObject(name).AddComponent<engine::Text>();
    }

    // Counts the record writes from here on.
    int& CountSaves() {
        // CreateTemp occurs once per write, so counting it counts writes. Returning false lets the
        // write continue.
        SaveFile::SetInterruptHookForTests([this](SaveFile::Step step) {
            if (step == SaveFile::Step::CreateTemp) ++saves;
            return false;
        });
        return saves;
    }

    engine::Engine engine;
    double now = kNow;
    int saves = 0;
};

TEST_F(ProgressLedger, StartUpCreditsOneUnitPerWholePeriodElapsed) {
    // In the first case 2000 s hold two periods of 900 s: energy goes from 7 to 9, the start moves
    // 1800 s, and 900 - 200 = 700 s remain. The unit that fills energy up does not move the start,
    // so from 9 it stays put, and from 0 it moves 9 * 900 = 8100 s. The countdown can therefore be
    // negative once energy is full. A clock set back by 100 s credits nothing and lengthens the
    // wait to 1000 s.
    const struct {
        const char* name;
        int energy;
        double elapsed;  // since the period start
        int energyAfter;
        double startMoved;  // how far the period start moves forward
        float countdown;
    } cases[] = {
        {"two periods and some", 7, 2000, 9, 1800, 700},
        {"refill reaches full", 9, 5000, 10, 0, 900 - 5000},
        {"exactly one period", 5, 900, 6, 900, 900},
        {"just short of a period", 5, 899, 5, 0, 1},
        {"clock set back", 5, -100, 5, 0, 1000},
        {"empty after a day", 0, 86400, 10, 8100, 900 - 86400 + 9 * 900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own start-up frame, hence a separate engine and a newly loaded
        // record.
        UserData::ForgetInstanceForTests();
        engine::Engine caseEngine;
        Given(c.energy, kNow - c.elapsed);
        StartLedger(caseEngine);

        const UserData saved = Saved();
        EXPECT_EQ(saved.Energy(), c.energyAfter);
        EXPECT_DOUBLE_EQ(saved.EnergyStartSeconds(), kNow - c.elapsed + c.startMoved);
        EXPECT_FLOAT_EQ(StatsManager::EnergyCountdown(), c.countdown);
        EXPECT_EQ(UserData::Instance(), saved);
    }
}

TEST_F(ProgressLedger, FullEnergyClearsThePeriod) {
    Given(9, kNow - 5000);
    StatsManager& ledger = StartLedger();
    ASSERT_EQ(UserData::Instance().Energy(), 10);
    // Start-up reached 10 but left the period start in place; this call is what clears it.
    ledger.OnEnergyChanged(10);
    EXPECT_EQ(Saved().EnergyStartSeconds(), 0);
    EXPECT_EQ(StatsManager::EnergyCountdown(), 0);
}

TEST_F(ProgressLedger, FullAtStartUpSavesNoPeriod) {
    // A full record with an old period start: start-up itself has to clear it.
    Given(10, kNow - 300);
    StartLedger();
    EXPECT_EQ(Saved().EnergyStartSeconds(), 0);
    EXPECT_EQ(Saved().Energy(), 10);
    EXPECT_EQ(StatsManager::EnergyCountdown(), 0);
}

TEST_F(ProgressLedger, SpendingFromFullStartsAPeriodNow) {
    Given(10, 0);
    StatsManager& ledger = StartLedger();
    // The 4 ms step shows that the period start is kept with its fraction of a second.
    now += 0.004;
    ledger.DescreaseEnergy();
    EXPECT_EQ(Saved().Energy(), 9);
    EXPECT_DOUBLE_EQ(Saved().EnergyStartSeconds(), kNow + 0.004);
    EXPECT_FLOAT_EQ(StatsManager::EnergyCountdown(), 900);

    // A running countdown is left alone until energy is full again.
    now += 2000;
    // No frame runs after the clock moves, and spending neither credits the 2000 s nor restarts
    // the period: 9 becomes 8.
    ledger.DescreaseEnergy();
    EXPECT_EQ(Saved().Energy(), 8);
    EXPECT_FLOAT_EQ(StatsManager::EnergyCountdown(), 900);
}

TEST_F(ProgressLedger, SpendingNeverGoesBelowZero) {
    // 10 s are far short of a period, so energy is still 0 when it is spent.
    Given(0, kNow - 10);
    StatsManager& ledger = StartLedger();
    ledger.DescreaseEnergy();
    EXPECT_EQ(Saved().Energy(), 0);
}

TEST_F(ProgressLedger, EnergyGainsAreCappedAndFullClearsThePeriod) {
    // 8 + 5 would be 13 and is cut to 10, which ends the period. 3 + 1 gives 4, so the period goes
    // on.
    const struct {
        const char* name;
        int energy;
        void (*gain)(StatsManager&);
        int energyAfter;
    } cases[] = {
        {"IncreaseEnergy(5) at 8", 8, [](StatsManager& l) { l.IncreaseEnergy(5); }, 10},
        {"IncreaseEnergy(1) at 3", 3, [](StatsManager& l) { l.IncreaseEnergy(1); }, 4},
        {"SetFullEnergy at 2", 2, [](StatsManager& l) { l.SetFullEnergy(); }, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserData::ForgetInstanceForTests();
        engine::Engine caseEngine;
        // 100 s credit nothing at start-up, so the change in energy comes from the gain alone.
        Given(c.energy, kNow - 100);
        StatsManager& ledger = StartLedger(caseEngine);

        c.gain(ledger);
        EXPECT_EQ(Saved().Energy(), c.energyAfter);
        EXPECT_EQ(Saved().EnergyStartSeconds() == 0, c.energyAfter == 10);
    }
}

TEST_F(ProgressLedger, ScoinAlwaysEqualsEarnedMinusUsed) {
    Given(10, 0, 100, 40);
    StatsManager& ledger = StartLedger();
    // The steps build on one another. SetEarnScoin replaces the earned total instead of adding to
    // it, so 150 becomes 1200, and repeating the call changes nothing. The balance runs 110, 80,
    // 1130, 900, 900.
    const struct {
        void (*apply)(StatsManager&);
        int earned;
        int used;
    } steps[] = {
        {[](StatsManager& l) { l.IncreaseScoin(50); }, 150, 40},
        {[](StatsManager& l) { l.DecreaseScoin(30); }, 150, 70},
        {[](StatsManager& l) { l.SetEarnScoin(1200); }, 1200, 70},
        {[](StatsManager& l) { l.DecreaseScoin(230); }, 1200, 300},
        {[](StatsManager& l) { l.SetEarnScoin(1200); }, 1200, 300},
    };
    for (const auto& step : steps) {
        step.apply(ledger);
        const UserData saved = Saved();
        EXPECT_EQ(saved.EarnScoin(), step.earned);
        EXPECT_EQ(saved.UsedScoin(), step.used);
        EXPECT_EQ(saved.Scoin(), step.earned - step.used);
    }
    EXPECT_EQ(Saved().Scoin(), 900);
}

TEST_F(ProgressLedger, CountersSaturateInsteadOfOverflowing) {
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    // Ten below the limit, so adding 100 would overflow a 32-bit integer.
    Given(5, kNow - 10, kMax - 10, 0);
    StatsManager& ledger = StartLedger();
    ledger.IncreaseScoin(100);
    EXPECT_EQ(Saved().EarnScoin(), kMax);
    EXPECT_EQ(Saved().Scoin(), kMax);
    // 5 plus the largest integer overflows as well, so capping a sum already computed in 32 bits
    // would come too late.
    ledger.IncreaseEnergy(kMax);
    EXPECT_EQ(Saved().Energy(), 10);
}

TEST_F(ProgressLedger, LabelsShowTheTotalsOfEveryLevelResult) {
    UserData& data = UserData::Instance();
    // Numeric strings count like numbers: 500 + 300 gives 800 points and 2 + 1 gives 3 stars.
    data.MapsData() = {
        LevelResult(1, 500, 2),
        LevelResult(nlohmann::json{{"level_id", 2}, {"score", "300"}, {"star", "1"}})};
    data.SetEarnScoin(80);
    data.SetUsedScoin(20);
    data.SetScoin(999);  // out of step: the scoin label recomputes it
    // The ledger finds its labels by object name, so these names are part of what is tested.
    engine::Text& scores = AddLabel("AllScoreValue");
    engine::Text& stars = AddLabel("AllStarValue");
    engine::Text& scoin = AddLabel("ScoinValue");
    StatsManager& ledger = StartLedger();

    ledger.UpdateStats();
    EXPECT_EQ(scores.text(), "800");
    EXPECT_EQ(stars.text(), "3");
    EXPECT_EQ(scoin.text(), "60");
    EXPECT_EQ(Saved().Scoin(), 60);
}

TEST_F(ProgressLedger, WithoutAScoinLabelOnlyTheTotalsChangeAndNothingIsSaved) {
    engine::Text& scores = AddLabel("AllScoreValue");
    engine::Text& stars = AddLabel("AllStarValue");
    StatsManager& ledger = StartLedger();
    UserData::Instance().SetScoin(5);
    // Counting starts after the start-up frame, so writes made there are left out.
    int& saveCount = CountSaves();

    ledger.UpdateStats();
    EXPECT_EQ(scores.text(), "0");
    EXPECT_EQ(stars.text(), "0");
    EXPECT_EQ(UserData::Instance().Scoin(), 5);
    EXPECT_EQ(saveCount, 0);
}

TEST_F(ProgressLedger, LabelsOfANewlyLoadedSceneAreFoundAndFilled) {
    UserData::Instance().MapsData() = {LevelResult(1, 700, 3)};
    StartLedger();
    engine::Text* loaded = nullptr;
    engine.RegisterScene("MapSelect", [&loaded](engine::Engine& e) {
        loaded = &e.scene().CreateObject("AllScoreValue").AddComponent<engine::Text>();
    });
    // The test does not call UpdateStats() itself, so the text shows that loading a scene makes
    // the ledger look up the new labels and fill them.
    engine.LoadScene("MapSelect");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->text(), "700");
}

}  // namespace
}  // namespace taptail::testing
