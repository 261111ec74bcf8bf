#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace taptail {

// Watches a level being played and writes down, frame by frame, what
// happened and when: taps applied, the run starting, turns, items taken,
// lives lost, board resets, the end point opening, completion, game over,
// the scenes loaded, the popups opened, the ads and the hint panels shown,
// and the toolkits bought.
// It only observes; the level runs exactly as it would without it.
class RunJournal {
  public:
    struct Event {
        double time;
        std::string what;
        nlohmann::json details;
    };

    // Takes note of the board's items; call once the level scene is built.
    void Begin(engine::Engine& engine);
    // Notes the load and begins watching the new scene's board, if it has one.
    void SceneLoaded(engine::Engine& engine, const std::string& name);
    // Compares the level with the previous frame; call after every frame.
    void Observe(engine::Engine& engine);
    void Note(double time, std::string what, nlohmann::json details = {});

    nlohmann::json ToJson() const;
    // The toolkits bought, each as {"type", "cost"}, oldest first.
    const nlohmann::json& toolkits() const { return toolkits_; }

  private:
    struct Watched {
        engine::Ref<engine::GameObject> object;
        std::string what;
        bool wasThere;
    };
    struct LevelState {
        bool started = false, stopped = false, endOpen = false, completed = false, gameOver = false;
        bool inTussock = false;
        bool tutorial = false;
        int life = 0;
        int diamonds = 0;
        float headAngle = 0;
    };
    LevelState Read(engine::Engine& engine);
    static bool IsThere(const Watched& item);
    void ObservePopups(double now);
    void ObserveHints(double now);
    void ObserveAds(double now);
    void ObserveToolkits(double now);

    std::vector<Watched> items_;
    engine::Ref<engine::GameObject> head_;
    LevelState last_;
    std::vector<Event> events_;
    std::size_t popupsSeen_ = 0;
    // Hints shown before this run began are not this run's.
    bool hintsBegun_ = false;
    std::size_t hintsSeen_ = 0;
    std::size_t adsSeen_ = 0;
    std::size_t toolkitsSeen_ = 0;
    nlohmann::json toolkits_ = nlohmann::json::array();
};

}  // namespace taptail
