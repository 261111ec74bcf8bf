#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/app/Replay.h"

namespace engine {
class Engine;
}  // namespace engine

namespace taptail {

class RunJournal;
class ScriptPlayer;
class Screenshot;

// One headless run, a frame at a time: the engine with the game's scenes,
// the tap script fed as a person would give it, and the journal. Replay::Run
// steps it to its end; a search steps it, looks at the board between frames
// and adds taps as it goes, so both play the very same simulation.
class ReplayRun {
  public:
    // Nothing when the options name no board that loads (error says why).
    static std::unique_ptr<ReplayRun> Begin(const Replay::Options& options, std::string& error);
    ~ReplayRun();
    ReplayRun(const ReplayRun&) = delete;
    ReplayRun& operator=(const ReplayRun&) = delete;

    // Plays one frame; false, with error, when the script cannot go on.
    bool Step(std::string& error);
    // The script is done, the level has ended and the linger has passed, or
    // the time limit is reached.
    bool Done() const { return done_; }
    // Adds a tap at the screen centre at the given time of the script; it
    // must not come before the script's last action.
    void AddTap(double time);

    engine::Engine& engine() { return *engine_; }
    // The time of the next frame: a tap at this time lands in it.
    double Now() const;
    // The run so far, as Replay::Run reports it.
    Replay::Outcome Outcome() const;

  private:
    explicit ReplayRun(const Replay::Options& options);
    // Registers a board asked for by level or file under its scene name;
    // the name of the scene to start from, or nothing (error says why).
    std::optional<std::string> RegisterStart(std::string& error);

    Replay::Options options_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<RunJournal> journal_;
    std::unique_ptr<ScriptPlayer> player_;
    std::unique_ptr<Screenshot> camera_;
    std::vector<double> pictureTimes_;
    std::size_t nextPicture_ = 0;
    std::optional<double> endAt_;
    Replay::Outcome outcome_;
    bool done_ = false;
};

}  // namespace taptail
