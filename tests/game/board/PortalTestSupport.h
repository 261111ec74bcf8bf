/*
 * Extends the board fixture with an object pool that also holds the gate effects, and with helpers
 * that build a two-part particle effect and read its state. Emitting depends on the child that
 * AddParticleEffect creates, so the two have to change together.
 */
#pragma once

#include "engine/animation/ParticleSystem.h"
#include "game/board/GateCornerRemoteController.h"
#include "game/util/ObjectPool.h"
#include "tests/game/board/BoardTestSupport.h"

namespace taptail::boardtest {

// The board fixture with a pool that also serves the gate effects.
class PortalTest : public BoardTest {
  protected:
    // The templates go in before the frame runs, so the pool's first frame already sees all three.
    PortalTest() {
        auto& pool = engine_.scene().CreateObject("PortalPool").AddComponent<ObjectPool>();
        pool.templates = {SnakeTemplates::SnakeSegment(), Empty(Settings::SmokeGateEffectPool),
                          Empty(GateCornerRemoteController::RemoteEffectPool)};
        engine_.Tick(kFrame);
    }

    // An effect object whose first child carries a second particle system.
    engine::GameObject& AddParticleEffect(engine::GameObject& parent) {
        engine::GameObject& effect = engine_.scene().CreateObject("Effect", &parent);
        effect.AddComponent<engine::ParticleSystem>();
        engine_.scene().CreateObject("Ring", &effect).AddComponent<engine::ParticleSystem>();
        return effect;
    }

    // Needs a first child and a particle system on both objects, since neither is checked for
    // null. A mismatch fails the test, and the outer state is returned.
    static bool Emitting(const engine::GameObject& effect) {
        const auto* inner = effect.children().front()->GetComponent<engine::ParticleSystem>();
        const bool outer = effect.GetComponent<engine::ParticleSystem>()->emissionEnabled();
        EXPECT_EQ(outer, inner->emissionEnabled()) << "both systems switch together";
        return outer;
    }
};

}  // namespace taptail::boardtest
