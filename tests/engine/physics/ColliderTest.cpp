/*
 * Covers how a collider's shape and its body follow changes made while the game runs: size,
 * offset, scale, rotation, parent and a body added late. Most tests change an object through its
 * components, run fixed steps and then compare a sensor's journal, whose lines carry the step
 * number, or the resulting position. The geometry test reads bounds and points without stepping at
 * all. Because journals are compared whole, an extra enter or exit fails a test just as a missing
 * one does.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::BoxCollider2D;
using engine::Engine;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vec2;
using engine::Vec3;
using physics_test::MakeBox;
using physics_test::RunSteps;
using physics_test::TriggerJournal;
using Lines = std::vector<std::string>;

TEST(PhysicsCollider, ResizingAtRunTimeChangesWhatItOverlaps) {
    Engine e;
    TriggerJournal sensor;
    GameObject& area = MakeBox(e, "area", {0, 0}, {1, 1}, std::nullopt, &sensor);
    auto& box = *area.GetComponent<BoxCollider2D>();
    MakeBox(e, "visitor", {2, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    RunSteps(e, 2);
    EXPECT_TRUE(sensor.lines.empty());

    box.SetSize({4, 1});  // now reaches x 2, the visitor's near edge is at 1.5
    RunSteps(e, 1);
    // Growing further while overlapping keeps the same overlap going.
    box.SetSize({5, 1});
    // Step 4 must add no line: replacing the shape of an overlapping collider may not show up as
    // an exit followed by an enter.
    RunSteps(e, 1);
    // The right edge returns to x 0.5, one unit short of the visitor, which gives the exit at step
    // 5.
    box.SetSize({1, 1});
    RunSteps(e, 1);
    // The box now spans x 0.7 to 1.7 and passes the visitor's edge at 1.5 by its offset alone.
    box.SetOffset({1.2f, 0});
    RunSteps(e, 1);
    EXPECT_EQ(sensor.lines, (Lines{"+visitor@3", "-visitor@5", "+visitor@6"}));
}

TEST(PhysicsCollider, ShapeFollowsTheObjectsScaleAndRotation) {
    Engine e;
    GameObject& object = e.scene().CreateObject("piece");
    object.transform().SetPosition({10, 5});
    object.transform().SetLocalScale({2, 1, 1});
    object.transform().SetRotationZ(90);
    auto& box = object.AddComponent<BoxCollider2D>(Vec2{1, 0.5f}, Vec2{1, 0});
    // Local offset (1, 0) scaled to (2, 0), turned a quarter: (0, 2).
    // The 2 x 0.5 box turned a quarter is 0.5 wide and 2 tall, exactly.
    EXPECT_EQ(box.bounds(), (engine::Bounds2D{{9.75f, 6}, {10.25f, 8}}));
    // This point lies on the box's lower right corner, so the border counts as inside; the next
    // one is 0.05 beyond the right edge.
    EXPECT_TRUE(box.OverlapPoint({10.25f, 6}));
    EXPECT_FALSE(box.OverlapPoint({10.3f, 7}));

    // Scale 2 by 1 turns the radius 0.5 into 1, centred on the object at (10, 5) because no offset
    // is given.
    auto& circle = object.AddComponent<engine::CircleCollider2D>(0.5f);
    // The radius follows the larger scale axis.
    EXPECT_EQ(circle.bounds(), (engine::Bounds2D{{9, 4}, {11, 6}}));

    object.SetActive(false);
    // (10, 7) is the centre of the box, so only the inactive object can explain the miss.
    EXPECT_FALSE(box.OverlapPoint({10, 7}));
}

TEST(PhysicsCollider, ChildColliderRidesOnTheParentsBody) {
    Engine e;
    TriggerJournal sensor;
    MakeBox(e, "sensor", {0, 3}, {1, 1}, std::nullopt, &sensor);
    GameObject& head = e.scene().CreateObject("head");
    auto& body = head.AddComponent<Rigidbody2D>();
    // Placed right of the head; turning the head a quarter puts it above.
    GameObject& tip = MakeBox(e, "tip", {2, 0}, {1, 1}, std::nullopt, nullptr, &head);
    head.transform().SetRotationZ(90);
    // The body is already known here, before any step has run.
    EXPECT_EQ(tip.GetComponent<BoxCollider2D>()->attachedRigidbody(), &body);

    body.SetVelocity({0, 5});  // 0.1 a step; the tip (at y 2) reaches y 2.05 at step 1
    RunSteps(e, 2);
    EXPECT_EQ(sensor.lines, (Lines{"+tip@1"}));
    // Two steps of 0.1 lift the tip from y 2 to 2.2 while x stays 0, so the child is carried by
    // the parent's motion.
    EXPECT_NEAR(tip.transform().position().y, 2.2f, 1e-5f);
    EXPECT_NEAR(tip.transform().position().x, 0, 1e-5f);
}

TEST(PhysicsCollider, MovesOntoARigidbodyAddedLater) {
    Engine e;
    TriggerJournal sensor;
    MakeBox(e, "sensor", {3, 0}, {1, 1}, std::nullopt, &sensor);
    GameObject& walker = MakeBox(e, "walker", {0, 0});
    auto& collider = *walker.GetComponent<BoxCollider2D>();
    RunSteps(e, 1);
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);

    auto& body = walker.AddComponent<Rigidbody2D>();
    body.SetVelocity({50, 0});  // one unit a step
    RunSteps(e, 3);
    EXPECT_EQ(collider.attachedRigidbody(), &body);
    // Step 1 ran without a body, so the walker is at x 1 after step 2 and at x 2 after step 3,
    // where its right edge meets the sensor's left edge at 2.5.
    EXPECT_EQ(sensor.lines, (Lines{"+walker@3"}));
}

TEST(PhysicsCollider, ReparentingMovesTheColliderToTheNewBody) {
    Engine e;
    GameObject& first = e.scene().CreateObject("first");
    first.AddComponent<Rigidbody2D>();
    GameObject& second = e.scene().CreateObject("second");
    auto& secondBody = second.AddComponent<Rigidbody2D>();
    GameObject& part = MakeBox(e, "part", {0, 0}, {1, 1}, std::nullopt, nullptr, &first);
    RunSteps(e, 1);
    part.SetParent(&second);
    // Only the second body moves, so the part can reach x 2 in two steps only if its collider and
    // transform follow the new parent.
    secondBody.SetVelocity({50, 0});
    RunSteps(e, 2);
    EXPECT_EQ(part.GetComponent<BoxCollider2D>()->attachedRigidbody(), &secondBody);
    EXPECT_NEAR(part.transform().position().x, 2, 1e-5f);
}

TEST(PhysicsCollider, InvalidSettingsAreLoggedAndIgnored) {
    Engine e;
    engine::LogCapture log;
    GameObject& object = MakeBox(e, "box", {0, 0}, {2, 3});
    auto& box = *object.GetComponent<BoxCollider2D>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    box.SetSize({-1, 1});
    box.SetSize({nan, 1});
    box.SetOffset({0, nan});
    auto& circle = object.AddComponent<engine::CircleCollider2D>(1.0f);
    circle.SetRadius(-2);
    // What remains is the size given to MakeBox, the offset the box started with and the radius
    // passed on creation.
    EXPECT_EQ(box.size(), Vec2(2, 3));
    EXPECT_EQ(box.offset(), Vec2(0, 0));
    EXPECT_EQ(circle.radius(), 1.0f);
    EXPECT_TRUE(log.ContainsError("Collider on 'box' ignored an invalid size"));
    EXPECT_TRUE(log.ContainsError("Collider on 'box' ignored an invalid offset"));
    EXPECT_TRUE(log.ContainsError("Collider on 'box' ignored an invalid radius"));
}

TEST(PhysicsCollider, ZeroScaleStillBuildsATinyShape) {
    Engine e;
    TriggerJournal sensor;
    MakeBox(e, "sensor", {0, 0}, {1, 1}, std::nullopt, &sensor);
    GameObject& popping = MakeBox(e, "popping", {0.2f, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    // Set before the first step, so the collider is first simulated with no width or height.
    popping.transform().SetLocalScale({0, 0, 1});
    RunSteps(e, 1);
    popping.transform().SetLocalScale({1, 1, 1});
    RunSteps(e, 1);
    // Its point at the centre is inside from the start; growing keeps it so.
    EXPECT_EQ(sensor.lines, (Lines{"+popping@1"}));
}

}  // namespace
