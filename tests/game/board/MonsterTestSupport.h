#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/clock/ClockRegistry.h"
#include "engine/clock/LocalClock.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/boosters/GameClocks.h"
#include "tests/game/board/BoardTestSupport.h"

namespace taptail::boardtest {

// The board with monsters made the way boards make them: a local clock on
// "Monster", a kinematic body and a trigger, an animator. Monsters stand
// well away from the snake unless a test puts them on it.
class MonsterTest : public BoardTest {
  protected:
    MonsterTest() {
        // Made last, this pool serves the hit effect and the snake ghost.
        auto& pool = engine_.scene().CreateObject("MonsterEffects").AddComponent<ObjectPool>();
        pool.templates = {Empty(Settings::SnakeHitMonsterPool), Empty(GameManager::DiedSnakePool)};
    }

    template <class Monster>
    Monster& AddMonster(const std::string& tag, engine::Vec2 at, float rotation = 0,
                        float side = 0.2f) {
        engine::GameObject& object = engine_.scene().CreateObject(tag);
        object.SetTag(tag);
        object.transform().SetPosition({at.x, at.y, 0});
        object.transform().SetRotationZ(rotation);
        object.AddComponent<engine::LocalClock>(GameClocks::Monster);
        object.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
        object.AddComponent<engine::BoxCollider2D>(engine::Vec2{side, side});
        object.AddComponent<engine::Animator>();
        return object.AddComponent<Monster>();
    }

    engine::GlobalClock& Clock(const std::string& key) { return *engine_.clocks().Get(key); }
    void LetSnakeOut() { common().isSnakeGoOut = true; }

    static engine::Vec3 PositionOf(const engine::Behaviour& monster) {
        return monster.transform().position();
    }
    static float RotationOf(const engine::Behaviour& monster) {
        return engine::NormalizeDegrees(monster.transform().rotationZ());
    }
    static std::vector<std::string> Triggers(const engine::Behaviour& monster) {
        std::vector<std::string> names;
        for (const auto& record :
             monster.gameObject().GetComponent<engine::Animator>()->triggerHistory())
            names.push_back(record.name);
        return names;
    }
};

inline void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance,
                       const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

}  // namespace taptail::boardtest
