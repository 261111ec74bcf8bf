/*
 * Runs a particle system inside an Engine and checks how playing, emission, the cap, deactivation
 * and the seed decide which particles live and where. The fixture's numbers make the counts exact:
 * a lifetime of 0.5 s lasts four frames of 0.125 s. CountAfter advances the same engine further
 * with each call, so the counts in a test build on the earlier ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace {

using engine::ParticleSystem;
using engine::Vec3;

// 8 particles a second at 1/8 s frames: one new particle a frame.
constexpr double kParticleFrame = 0.125;

class ComponentsParticleSystem : public ::testing::Test {
  protected:
    ComponentsParticleSystem()
        : trail(e.scene().CreateObject("SprintTrail").AddComponent<ParticleSystem>()) {
        trail.transform().SetPosition({1, 2, 0});
        trail.emissionRate = 8;
        trail.startLifetime = 0.5f;
        trail.startSpeed = 2;
    }

    std::size_t CountAfter(int frames) {
        e.RunFrames(frames, kParticleFrame);
        return trail.particles().size();
    }

    // Must stay declared before trail, because members are built in this order and trail's
    // initialiser uses the engine.
    engine::Engine e;
    ParticleSystem& trail;
};

TEST_F(ComponentsParticleSystem, EmitsAtItsRateAndParticlesDieOfAge) {
    EXPECT_TRUE(trail.isPlaying());
    EXPECT_TRUE(trail.emissionEnabled());
    EXPECT_EQ(CountAfter(3), 3u);
    // Lifetime 0.5 s: a steady state of four live particles.
    EXPECT_EQ(CountAfter(5), 4u);
    for (const auto& p : trail.particles()) {
        EXPECT_LT(p.age, p.lifetime);
        const float travelled = Vec3::Distance(p.position, {1, 2, 0});
        // Particles keep their start speed of 2: at age 0.25 s one is 0.5 from the emitter.
        EXPECT_NEAR(travelled, 2 * p.age, 1e-4f);
    }
}

TEST_F(ComponentsParticleSystem, EmissionSwitchStopsOnlyNewParticles) {
    CountAfter(4);
    trail.SetEmissionEnabled(false);
    EXPECT_FALSE(trail.isEmitting());
    EXPECT_TRUE(trail.isPlaying());
    EXPECT_EQ(CountAfter(1), 3u);  // the oldest aged out, none came
    EXPECT_EQ(CountAfter(3), 0u);
    trail.SetEmissionEnabled(true);
    // Two frames give two particles, so the time spent switched off is not made up for.
    EXPECT_EQ(CountAfter(2), 2u);
}

TEST_F(ComponentsParticleSystem, StopLetsParticlesFinishAndPlayResumes) {
    CountAfter(2);
    trail.Stop();
    EXPECT_FALSE(trail.isPlaying());
    // Stop leaves the emission switch alone, which is why Play is enough to resume.
    EXPECT_TRUE(trail.emissionEnabled());
    EXPECT_EQ(CountAfter(1), 2u);
    EXPECT_EQ(CountAfter(3), 0u);
    trail.Play();
    EXPECT_EQ(CountAfter(1), 1u);
}

TEST_F(ComponentsParticleSystem, ClearSwitchOffAndBurstsRespectTheCap) {
    trail.Stop();
    trail.maxParticles = 5;
    // A burst works on a stopped system too and is cut at the cap.
    trail.Emit(9);
    EXPECT_EQ(trail.particles().size(), 5u);
    trail.Clear();
    EXPECT_TRUE(trail.particles().empty());

    trail.Play();
    CountAfter(3);
    trail.gameObject().SetActive(false);  // back to the pool
    EXPECT_TRUE(trail.particles().empty());
}

TEST(ComponentsParticleSystemSeeded, SameSeedGivesTheSameParticles) {
    auto run = [] {
        engine::Engine e({.seed = 42});
        auto& ps = e.scene().CreateObject("Teleport").AddComponent<ParticleSystem>();
        e.RunFrames(10, 0.1);
        std::vector<Vec3> positions;
        for (const auto& p : ps.particles()) positions.push_back(p.position);
        return positions;
    };
    const auto first = run();
    EXPECT_FALSE(first.empty());
    // Compared exactly, without a tolerance, between two separate engines.
    EXPECT_EQ(first, run());
}

}  // namespace
