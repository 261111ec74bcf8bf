#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace taptail {

// Runs one level from its scene load until it is won or lost.
class GameManager : public engine::Behaviour {
public:
    float lastTimeDie = 0;

    // The level's manager, or null outside a level.
    static GameManager* Instance() { return instance_.Get(); }

    // A life is lost: the run stops (once per stop) and, without survival,
    // the level is over.
    void ReduceLife();
    void OnGameOver();

protected:
    void Awake() override;

private:
    static inline engine::Ref<GameManager> instance_;
};

}  // namespace taptail
