/*
 * Plays one candidate list of taps and records the moments at which a further tap would be worth
 * trying. Begin steps a ReplayRun until the board has a snake, Advance plays single frames, and
 * Follow plays to an ending and returns a Course. NoteMoment finds the moments by comparing the
 * head with the frame before, so it has to run once before each Step. A Course can be turned into
 * JSON and back.
 */
#include "game/app/SolveRun.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "game/core/Common.h"

namespace taptail {
namespace {

// Length of a tile in world units: a head 0.9 from the origin is three tiles along.
constexpr double kSolveTile = 0.3;
// A frame moves the head well under a hundredth of a tile; a lane counts as
// reached from a little before it, so that a tap lands on it.
constexpr double kLaneSlack = 0.007;
// Taps wait this long after the head touches a teleport.
constexpr double kTeleportLimit = 0.4;
// A run left alone this long after its last tap has shown all it will.
constexpr double kFollowSeconds = 60;
// Absorbs rounding when times are compared.
constexpr double kEpsilon = 1e-6;

}  // namespace

// Each branch becomes a plain array, and FromJson reads it by position, so the order of the four
// values must stay the same in both.
nlohmann::json Course::ToJson() const {
    nlohmann::json moments = nlohmann::json::array();
    for (const Branch& b : branches)
        moments.push_back({b.time, b.collected, b.steps, b.fingerprint});
    return {{"taps", taps},       {"branches", moments},    {"end", static_cast<int>(end)},
            {"goal", goal},       {"collected", collected}, {"collectedAt", collectedAt},
            {"endTime", endTime}, {"wonAt", wonAt},         {"stars", stars},
            {"food", food},       {"score", score}};
}

// Lower is closer. Each item the run collected after a branch adds 1000 to that branch's steps.
// For a run with 5 items, a branch with 4 items and 12 steps counts 1012 and one with 5 items and
// 40 steps counts 40, so the result is 40. A course without branches gives the largest int.
int Course::Closeness() const {
    constexpr int kItemBehind = 1000;
    int best = std::numeric_limits<int>::max();
    for (const Branch& b : branches)
        best = std::min(best, b.steps + kItemBehind * (collected - b.collected));
    return best;
}

// A missing key or a value of the wrong type throws, because at and get do.
Course Course::FromJson(const nlohmann::json& json) {
    Course course;
    course.taps = json.at("taps").get<std::vector<double>>();
    for (const auto& b : json.at("branches"))
        course.branches.push_back({b.at(0).get<double>(), b.at(1).get<int>(), b.at(2).get<int>(),
                                   b.at(3).get<std::uint64_t>()});
    course.end = static_cast<End>(json.at("end").get<int>());
    course.goal = json.at("goal").get<bool>();
    course.collected = json.at("collected").get<int>();
    course.collectedAt = json.at("collectedAt").get<double>();
    course.endTime = json.at("endTime").get<double>();
    course.wonAt = json.at("wonAt").get<double>();
    course.stars = json.at("stars").get<int>();
    course.food = json.at("food").get<int>();
    course.score = json.at("score").get<int>();
    return course;
}

// The given taps replace those in the board options and must be in ascending order, as AddTap
// requires. Returns null with error set when no run or no snake comes up.
std::unique_ptr<SolveRun> SolveRun::Begin(const Replay::Options& board,
                                          const std::vector<double>& taps, std::string& error) {
    Replay::Options options = board;
    options.taps = {};
    options.linger = 0;
    std::unique_ptr<SolveRun> solve(new SolveRun());
    solve->run_ = ReplayRun::Begin(options, error);
    if (!solve->run_) return nullptr;
    for (double t : taps) solve->run_->AddTap(t);
    // The level scene is built in the first frame.
    while (!solve->probe_ && !solve->run_->Done()) {
        if (!solve->run_->Step(error)) return nullptr;
        solve->probe_ = BoardProbe::Watch(solve->run_->engine());
        // A board without a head is not ready yet, so the probe is dropped and made again after
        // the next frame.
        if (solve->probe_ && !solve->probe_->head()) solve->probe_.reset();
    }
    if (!solve->probe_) {
        error = "the board has no snake to play";
        return nullptr;
    }
    // Items collected and lanes are both counted from this state, so it has to be taken before
    // play goes on.
    solve->itemsAtStart_ = solve->probe_->ItemsLeft();
    solve->origin_ = solve->probe_->head()->position;
    return solve;
}

// True when a tap at Now() is worth trying. It uses up pending moments and updates last_, so a
// second call in the same frame could give another answer.
bool SolveRun::NoteMoment() {
    const std::optional<BoardProbe::Head> head = probe_->head();
    const Common* common = Common::ShareInstance();
    if (!head || !common) return false;
    const double now = Now();
    bool moment = false;

    // A tussock holds the snake until a tap; with monsters about, when to go on matters.
    if (common->isInTussock && !wasInTussock_) {
        // Entering at 2.0 gives a moment at 2.05 and, with monsters, also at 2.5, 3.0, 3.5, 4.0
        // and 5.0. The list stays ascending because the code below looks at the front alone.
        tussockTaps_ = {now + 0.05};
        if (probe_->HasMonsters())
            for (double later : {0.5, 1.0, 1.5, 2.0, 3.0}) tussockTaps_.push_back(now + later);
    }
    wasInTussock_ = common->isInTussock;
    if (!tussockTaps_.empty() && now >= tussockTaps_.front() - kEpsilon) {
        tussockTaps_.erase(tussockTaps_.begin());
        moment = true;
    }

    // Distance from the origin is measured along the facing direction, so it grows as the head
    // moves on. Facing negative x at 0.75 from the origin on that side gives 2.5 tiles.
    const bool alongX = std::fabs(head->facing.x) > 0.5f;
    const double sign = (alongX ? head->facing.x : head->facing.y) > 0 ? 1 : -1;
    const double tiles =
        sign * (alongX ? head->position.x - origin_.x : head->position.y - origin_.y) / kSolveTile;
    // More than a third of a tile in one frame is too far for normal movement and is taken as a
    // teleport.
    const bool jumped =
        last_ && engine::Vec2::Distance(last_->position, head->position) > kSolveTile / 3;
    // The dot product stays near 1 on a straight course and falls to 0 on a quarter turn.
    const bool turned =
        last_ && last_->facing.x * head->facing.x + last_->facing.y * head->facing.y < 0.9f;
    if (!last_ || jumped || turned) {
        // The old lane number means nothing on a new axis or after a jump, so counting restarts
        // without a moment. At 2.5 tiles the next lane is 3; it counts as reached at 2.995, and
        // then 4 is next.
        nextLane_ = std::floor(tiles + kLaneSlack) + 1;
        if (jumped) tapAfterLimit_ = now + kTeleportLimit;
    } else if (tiles >= nextLane_ - kLaneSlack) {
        nextLane_ = std::floor(tiles + kLaneSlack) + 1;
        moment = true;
    }
    if (tapAfterLimit_ && now >= *tapAfterLimit_ - kEpsilon) {
        tapAfterLimit_.reset();
        moment = true;
    }
    last_ = head;
    return moment;
}

// The answer is dropped, but the call keeps last_ and the lane count current, so that a later
// Follow does not take the distance covered for a jump.
bool SolveRun::Advance(std::string& error) {
    NoteMoment();
    return run_->Step(error);
}

// The taps must already have been given to the run; here they are just recorded and used to find
// the last tap time. When a Step fails, the course so far is returned with error set.
Course SolveRun::Follow(const std::vector<double>& taps, const SolveGoal& goal,
                        std::string& error) {
    Course course;
    course.taps = taps;
    const double lastTap = taps.empty() ? 0 : taps.back();
    int collected = itemsAtStart_ - probe_->ItemsLeft();
    while (true) {
        const double now = Now();
        // NoteMoment stands first so that it runs in every frame. Moments up to the last tap are
        // left out, since a new tap has to come after it.
        if (NoteMoment() && now > lastTap + kEpsilon)
            course.branches.push_back({now, collected, probe_->StepsToGo(), probe_->Fingerprint()});
        if (!run_->Step(error)) break;
        const Common* common = Common::ShareInstance();
        const int nowCollected = itemsAtStart_ - probe_->ItemsLeft();
        // Ends up as the time of the last gain, as each new item overwrites it.
        if (nowCollected > collected) course.collectedAt = Now();
        collected = nowCollected;
        if (!common) break;
        if (common->isMapCompleted) {
            course.wonAt = Now();
            // Food swallowed on the way in is gone a frame later.
            if (!run_->Step(error)) break;
            course.end = Course::End::Won;
            course.goal = common->star >= probe_->StarsOnBoard() &&
                          (!goal.allFood || probe_->FoodLeft() == 0);
            break;
        }
        if (common->isGameOver || common->isCantMove) {
            course.end = Course::End::Lost;
            break;
        }
        // Held in a tussock, with no tap to come and its release moments all noted.
        const bool heldForGood =
            Now() > lastTap && wasInTussock_ && common->isInTussock && tussockTaps_.empty();
        if (heldForGood || run_->Done() || Now() > lastTap + kFollowSeconds) break;
    }
    // Counted again because the extra frame after a win comes after the count in the loop.
    course.collected = itemsAtStart_ - probe_->ItemsLeft();
    course.endTime = Now();
    if (const Common* common = Common::ShareInstance()) {
        course.stars = common->star;
        course.food = common->foodEat;
        course.score = common->score;
    }
    return course;
}

}  // namespace taptail
