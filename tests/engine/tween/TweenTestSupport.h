#pragma once

#include <gmock/gmock.h>

#include "engine/core/Engine.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

namespace tween_test {

MATCHER_P2(NearVec, expected, tolerance, "") {
    return std::fabs(arg.x - expected.x) <= tolerance &&
           std::fabs(arg.y - expected.y) <= tolerance && std::fabs(arg.z - expected.z) <= tolerance;
}

// An engine with one object to animate and the tween manager at hand.
class TweenFixture : public ::testing::Test {
  protected:
    engine::Engine engine;
    engine::TweenManager& tweens = engine.tweens();
    engine::GameObject& box = engine.scene().CreateObject("box");

    // Advances only the tweens, by the same time scaled and unscaled.
    void Step(float seconds, int times = 1) {
        for (int i = 0; i < times; ++i) tweens.Update(seconds, seconds);
    }
};

}  // namespace tween_test
