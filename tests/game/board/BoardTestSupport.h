#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/core/Common.h"
#include "game/core/EmptyBoard.h"
#include "game/core/GameManager.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/core/SnakeTemplates.h"
#include "game/progress/MapManager.h"
#include "game/progress/UserData.h"
#include "game/screens/SoundManager.h"
#include "game/util/ObjectPool.h"
#include "support/Frames.h"
#include "support/MainCamera.h"
#include "support/ScratchRecord.h"
#include "support/SoundRequests.h"
#include "support/Tolerance.h"

namespace taptail::boardtest {

using testing::AddMainCamera;
using testing::CountSound;
using testing::kFrame;
using testing::kTolerance;

// An empty board with the snake at the origin facing up, an object pool
// serving every effect the elements take, and the player record in a
// scratch folder. The first frame has run; tests place elements in front of
// the snake and start the run with common().isGameStart.
class BoardTest : public ::testing::Test {
  protected:
    BoardTest() {
        board_ = EmptyBoard::Build(engine_);
        auto& pool = engine_.scene().CreateObject("EffectPool").AddComponent<ObjectPool>();
        pool.templates = {SnakeTemplates::SnakeSegment()};
        for (const std::string* kind :
             {&Settings::TapEffectPool, &Settings::FoodEffectPool, &Settings::ReverseFoodEffectPool,
              &Settings::SnakeHitWallPool, &Settings::SnakeHitWaterPool,
              &Settings::StarParticleEffectPool, &Settings::StarFragmentParticleEffectPool,
              &Settings::ShieldParticleEffectPool, &Settings::Lv1BreakingRockEffectSmallPool,
              &Settings::Lv1BreakingRockEffectBigPool, &Settings::Lv2BreakingRockEffectSmallPool,
              &Settings::Lv2BreakingRockEffectBigPool, &GameManager::DiedSnakePool})
            pool.templates.push_back(Empty(*kind));
        engine_.Tick(kFrame);
    }
    static engine::Prefab Empty(const std::string& name) {
        return {name, [](engine::GameObject&) {}};
    }

    // An object with a square trigger of the given side at the position.
    engine::GameObject& Place(const std::string& name, engine::Vec2 at, float side = 0.1f,
                              const std::string& tag = "Untagged") {
        engine::GameObject& object = engine_.scene().CreateObject(name);
        object.SetTag(tag);
        object.transform().SetPosition({at.x, at.y, 0});
        object.AddComponent<engine::BoxCollider2D>(engine::Vec2{side, side});
        return object;
    }

    template <class Element>
    Element& PlaceElement(engine::Vec2 at, const std::string& tag = "Untagged", float side = 0.1f) {
        return Place(tag == "Untagged" ? "Element" : tag, at, side, tag)
            .template AddComponent<Element>();
    }

    void RunSeconds(double seconds) {
        engine_.RunFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame);
    }
    // Runs until the condition holds (at most the given game seconds).
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 10) {
        return engine_.RunUntil(done, maxSeconds, kFrame);
    }
    void StartRun() { common().isGameStart = true; }
    // A quick tap on the board's centre.
    void Tap() {
        const engine::Vec2 centre{270, 480};
        engine_.input().InjectTouch(0, engine::TouchPhase::Began, centre);
        engine_.input().InjectTouch(0, engine::TouchPhase::Ended, centre);
        engine_.Tick(kFrame);
    }

    // Pooled effects of the kind that are out (idle ones are inactive).
    int EffectsOut(const std::string& kind) {
        int out = 0;
        for (engine::GameObject* object : engine_.scene().Roots())
            if (object->name() == kind && object->activeInHierarchy()) ++out;
        return out;
    }

    Common& common() { return *board_.common; }
    MySnake& snake() { return *board_.snake; }
    engine::GameObject& head() { return board_.snake->gameObject(); }
    float HeadRotation() { return engine::NormalizeDegrees(head().transform().rotationZ()); }

    testing::ScratchRecord record_{"taptail-board"};  // first: outlives the engine
    engine::Engine engine_;
    EmptyBoard board_;
};

}  // namespace taptail::boardtest
