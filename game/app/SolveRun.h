#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/app/BoardProbe.h"
#include "game/app/ReplayRun.h"

namespace taptail {

// What a search asks of a run: all the board's stars, and every food too
// when asked.
struct SolveGoal {
    bool allFood = false;
};

// A run with a given tap script followed to its end with no tap more: where
// it could have branched, how far it got and how it ended.
struct Course {
    enum class End { Won, Lost, Stalled };

    // A moment a tap is worth trying: the head reaches a lane, the turn
    // limits of a teleport have just passed, or the snake waits in a tussock.
    struct Branch {
        double time = 0;
        int collected = 0;  // items collected by then
        int steps = 0;      // tiles from the head to what is left
        std::uint64_t fingerprint = 0;
    };

    std::vector<double> taps;
    std::vector<Branch> branches;
    End end = End::Stalled;
    bool goal = false;       // won with everything the goal asks for
    int collected = 0;       // items collected in the whole run
    double collectedAt = 0;  // ... by this time
    double endTime = 0;      // when the run ended
    double wonAt = 0;        // when it reached the end point, if it did
    int stars = 0;
    int food = 0;
    int score = 0;

    // How close its branches come to what is left: the fewest tiles to go,
    // counting every item not yet collected by a branch as far away.
    int Closeness() const;

    nlohmann::json ToJson() const;
    static Course FromJson(const nlohmann::json& json);
};

// A headless run of a board that notes, frame by frame, the moments worth a
// tap. It is the replay's own run with a look at the board between frames.
class SolveRun {
  public:
    // Starts the board with the given taps; nothing when it does not load.
    static std::unique_ptr<SolveRun> Begin(const Replay::Options& board,
                                           const std::vector<double>& taps, std::string& error);

    double Now() const { return run_->Now(); }
    // Plays one frame, first noting whether a tap in it is worth trying.
    bool Advance(std::string& error);
    void AddTap(double time) { run_->AddTap(time); }
    // Plays on with no tap more until the run ends, and tells how it went
    // from the given taps on (only moments after the last tap count).
    Course Follow(const std::vector<double>& taps, const SolveGoal& goal, std::string& error);

    const BoardProbe* probe() const { return probe_ ? &*probe_ : nullptr; }

  private:
    SolveRun() = default;
    // Watches the head's way along its lanes; true when this frame is worth a tap.
    bool NoteMoment();

    std::unique_ptr<ReplayRun> run_;
    std::optional<BoardProbe> probe_;
    int itemsAtStart_ = 0;

    // The head's progress along its way, in tiles from its starting place.
    engine::Vec2 origin_;
    std::optional<BoardProbe::Head> last_;
    double nextLane_ = 0;
    std::optional<double> tapAfterLimit_;  // when a teleport's limit passes
    bool wasInTussock_ = false;
    std::vector<double> tussockTaps_;
};

}  // namespace taptail
