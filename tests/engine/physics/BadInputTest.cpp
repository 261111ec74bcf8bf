/*
 * Feeds NaN, infinity and a negative time step to the physics code and checks that the last good
 * state survives. Bodies are built with MakeBox and stepped by RunSteps or by direct Step calls. A
 * LogCapture, set up before the bad input, lets each test also demand the matching error message.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using physics_test::MakeBox;
using physics_test::RunSteps;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(PhysicsBadInput, NonFiniteVelocityIsIgnored) {
    Engine e;
    engine::LogCapture log;
    GameObject& mover = MakeBox(e, "mover", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    auto& body = *mover.GetComponent<Rigidbody2D>();
    body.SetVelocity({1, 0});
    // Both bad writes come after a good one and must leave it in force, even though one component
    // of each is finite.
    body.SetVelocity({kNaN, 0});
    body.SetVelocity({0, kInf});
    RunSteps(e, 1);
    EXPECT_EQ(body.velocity(), engine::Vec2(1, 0));
    EXPECT_TRUE(log.ContainsError("Ignored a non-finite velocity for 'mover'"));
}

TEST(PhysicsBadInput, NonFinitePlacementLeavesTheBodyWhereItWas) {
    Engine e;
    engine::LogCapture log;
    physics_test::TriggerJournal sensor;
    MakeBox(e, "sensor", {0, 0}, {1, 1}, std::nullopt, &sensor);
    GameObject& lost = MakeBox(e, "lost", {0.2f, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    RunSteps(e, 1);
    // The body stays at x 0.2, overlapping the sensor, so no exit may follow.
    lost.transform().SetPosition({kNaN, 0});
    MakeBox(e, "child", {0, 0}, {1, 1}, std::nullopt, nullptr, &lost);
    RunSteps(e, 2);
    EXPECT_EQ(sensor.enters, 2);  // "lost", then its child, shrunk onto the body
    EXPECT_EQ(sensor.exits, 0);
    EXPECT_TRUE(
        log.ContainsError("'lost' has a non-finite placement; its body stays where it was"));
    EXPECT_TRUE(log.ContainsError(
        "Collider on 'child' has a non-finite placement; it shrinks to a point on its body"));
}

TEST(PhysicsBadInput, InvalidStepIsSkipped) {
    Engine e;
    engine::LogCapture log;
    GameObject& mover = MakeBox(e, "mover", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    mover.GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    // Step is called directly because RunSteps fixes the frame time at 0.02. Had the negative step
    // been run, the mover would stand at x -0.02.
    e.physics().Step(kNaN);
    e.physics().Step(-0.02f);
    EXPECT_EQ(mover.transform().position(), engine::Vec3(0, 0, 0));
    EXPECT_TRUE(log.ContainsError("Physics step skipped: invalid time step nan"));
}

}  // namespace
