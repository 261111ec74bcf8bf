/*
 * Checks which Common component ShareInstance hands out: the first one in a scene, and a new one
 * with default values once the scene is loaded again.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/Common.h"

namespace taptail {
namespace {

TEST(Common, TheFirstInstanceOfASceneStaysShared) {
    engine::Engine e;
    auto& first = e.scene().CreateObject("Level").AddComponent<Common>();
    // A later component must not take over the shared place.
    e.scene().CreateObject("Stray").AddComponent<Common>();
    EXPECT_EQ(Common::ShareInstance(), &first);
}

TEST(Common, EveryLevelSceneStartsWithFreshState) {
    engine::Engine e;
    e.RegisterScene("Level1", [](engine::Engine& eng) {
        eng.scene().CreateObject("Level").AddComponent<Common>();
    });
    e.LoadScene("Level1");
    Common* played = Common::ShareInstance();
    ASSERT_NE(played, nullptr);
    // Both values differ from the defaults 0 and 10, so state carried over would show.
    played->life = 3;
    played->snakeSpeed = 20;
    e.LoadScene("Level1");
    // Fetched again, because played belongs to the scene that was just replaced.
    Common* fresh = Common::ShareInstance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->life, 0);
    EXPECT_FLOAT_EQ(fresh->snakeSpeed, 10.0f);
    EXPECT_TRUE(fresh->isTurnRight);
}

}  // namespace
}  // namespace taptail
