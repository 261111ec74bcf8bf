#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/app/TapScript.h"

namespace taptail {

class Common;

// Plays a board headless on the virtual clock at a fixed frame rate, with
// taps from a script, and reports what happened. The same options give the
// same run every time.
class Replay {
  public:
    struct Options {
        std::optional<int> level;     // a shipped board, Level<N>
        std::string scene;            // or any scene by name ("Play", "MapSelect", "Level7")
        std::filesystem::path board;  // or any board file
        TapScript taps;
        unsigned long long seed = 1;
        double fps = 60;
        double fixedStep = 0.02;
        double maxSeconds = 300;
        double linger = 0;
        // Plays as a player who has seen every tutorial and hint: the shipped
        // solutions are recorded that way.
        bool hintsSeen = false;
        // Pictures of the frames at these game times (seconds), drawn offscreen.
        std::filesystem::path screenshot;
        std::vector<double> screenshotTimes;
        // No interstitials, so a script past a level's end is not covered by one.
        bool noAds = false;
    };

    // What the run's last level and the player record came to. The run ends
    // once the script is done, no level is still running and no scene is
    // loading, plus the linger; or at the time limit.
    struct Outcome {
        bool completed = false;
        bool gameOver = false;
        int score = 0;
        int stars = 0;
        int foodEat = 0;
        int life = 0;
        double seconds = 0;
        long long frames = 0;
        nlohmann::json events = nlohmann::json::array();
        // Where the run ended and what the player record holds then.
        std::string scene;
        int scoin = 0;
        int energy = 0;
        int highestLevel = 0;
        // The toolkits bought, as {"type", "cost"}, and the skin worn next.
        nlohmann::json toolkits = nlohmann::json::array();
        int skin = 0;
        // False when a save of the player record failed during the run.
        bool saved = true;

        nlohmann::json ToJson() const;
        void TakeLevel(const Common& common);
    };

    // The level a scene or board name stands for ("Level12" is 12), if any.
    static std::optional<int> LevelOfScene(const std::string& name);
    // Checks the options; on bad input returns a message.
    static std::optional<std::string> Validate(const Options& options);
    // Where the picture at one of the screenshot times goes: the path itself
    // for a single time, else the path with "-<time>" before its extension.
    static std::filesystem::path ScreenshotPath(const Options& options, double time);
    // Runs the board; nothing when the board cannot be loaded (error says
    // why). A board file given by path must pass every check validate makes;
    // a shipped board (by level or scene) only those that stop it loading,
    // since the level flow reports the others itself.
    static std::optional<Outcome> Run(const Options& options, std::string& error);
};

}  // namespace taptail
