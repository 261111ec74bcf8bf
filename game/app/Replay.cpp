/*
 * Checks replay options, drives a ReplayRun to its end and turns the result into JSON. Run does
 * not call Validate itself, so callers check the options first. Outcome is plain data: TakeLevel
 * copies the level's figures from Common, and ToJson writes them beside the player record's.
 */
#include "game/app/Replay.h"

#include <cmath>
#include <sstream>

#include "game/app/ReplayRun.h"
#include "game/board/LevelFiles.h"
#include "game/core/Common.h"
#include "game/online/OnlineSession.h"

namespace taptail {

nlohmann::json Replay::Outcome::ToJson() const {
    return {{"completed", completed},
            {"gameOver", gameOver},
            {"score", score},
            {"stars", stars},
            {"foodEat", foodEat},
            {"life", life},
            {"seconds", std::round(seconds * 1000) / 1000},
            {"frames", frames},
            {"events", events},
            {"scene", scene},
            {"scoin", scoin},
            {"energy", energy},
            {"highestLevel", highestLevel},
            {"toolkits", toolkits},
            {"skin", skin},
            {"saved", saved}};
}

std::optional<int> Replay::LevelOfScene(const std::string& name) {
    return LevelFiles::NumberOf(name);
}

// Returns the first problem found, or nothing when the options are usable. Exactly one starting
// point must be given.
std::optional<std::string> Replay::Validate(const Options& options) {
    const int starts =
        (options.level ? 1 : 0) + (options.board.empty() ? 0 : 1) + (options.scene.empty() ? 0 : 1);
    if (starts == 0) return "give --level N, --scene NAME or --board FILE";
    if (starts > 1) return "give one of --level, --scene and --board";
    if (options.level && *options.level < 1) return "--level must be 1 or more";
    // The ranges are written as negated conditions so that NaN, which fails every comparison, is
    // rejected too.
    if (!(options.fps > 0 && options.fps <= 1000)) return "--fps must be above 0 and at most 1000";
    if (!(options.fixedStep > 0 && options.fixedStep <= 1))
        return "--fixed-step must be above 0 and at most 1";
    if (!(options.maxSeconds > 0 && std::isfinite(options.maxSeconds)))
        return "--max-seconds must be above 0";
    if (!(options.linger >= 0 && std::isfinite(options.linger)))
        return "--linger must be 0 or more";
    if (options.screenshot.empty() != options.screenshotTimes.empty())
        return "--screenshot and --at go together";
    for (double t : options.screenshotTimes) {
        if (!(t >= 0 && std::isfinite(t))) return "--at must be 0 or more";
        // The run stops there, so a later picture would never be taken.
        if (t > options.maxSeconds) return "--at must not be after --max-seconds";
    }
    return std::nullopt;
}

// With times 1.5 and 3, "shot.png" becomes "shot-1.5.png" and "shot-3.png". The stream's default
// format drops trailing zeros.
std::filesystem::path Replay::ScreenshotPath(const Options& options, double time) {
    if (options.screenshotTimes.size() <= 1) return options.screenshot;
    std::ostringstream stamp;
    stamp << time;
    std::filesystem::path path = options.screenshot;
    const std::string extension = path.extension().string();
    path.replace_filename(path.stem().string() + "-" + stamp.str() + extension);
    return path;
}

// Begin fills error when it returns no run, and Step does so when it fails midway; either way
// there is no outcome, not a partial one.
std::optional<Replay::Outcome> Replay::Run(const Options& options, std::string& error) {
    const std::unique_ptr<ReplayRun> run = ReplayRun::Begin(options, error);
    if (!run) return std::nullopt;
    OnlineSession::Begin();
    while (!run->Done())
        if (!run->Step(error)) return std::nullopt;
    OnlineSession::End();
    return run->Outcome();
}

// Covers only the level's own figures; the remaining fields, such as scoin, energy and events, are
// left as they were.
void Replay::Outcome::TakeLevel(const Common& common) {
    completed = common.isMapCompleted;
    gameOver = common.isGameOver;
    score = common.score;
    stars = common.star;
    foodEat = common.foodEat;
    life = common.life;
}

}  // namespace taptail
