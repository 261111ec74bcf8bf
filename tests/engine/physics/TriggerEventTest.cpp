/*
 * Pins down when trigger enters and exits are delivered, to the exact step, and that each comes
 * once. Three parameterised suites cover crossing by velocity, teleporting by code, and colliders
 * that leave by being switched off or destroyed. Two single tests cover colliders created between
 * frames and colliders sharing a body. Each test runs a set number of steps around the change, so
 * the expected step numbers follow from those counts and must be adjusted together with them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::RigidbodyType2D;
using engine::Vec2;
using physics_test::MakeBox;
using physics_test::RunSteps;
using physics_test::TriggerJournal;
using Lines = std::vector<std::string>;

// The sensor spans x 4.55..5.55 and the mover (1 wide) starts at x 0, so
// the two overlap while the mover is in 4.05..6.05.
struct Crossing {
    const char* name;
    // In units per second; at 0.02 a step, speed 10 moves the body 0.2 each step.
    float speed;
    int enterStep;
    int exitStep;
};

class PhysicsCrossing : public testing::TestWithParam<Crossing> {};

TEST_P(PhysicsCrossing, EntersAndExitsOnceInTheStepsThatMoveIt) {
    const Crossing& c = GetParam();
    Engine e;
    TriggerJournal sensor, mover;
    MakeBox(e, "sensor", {5.05f, 0}, {1, 1}, std::nullopt, &sensor);
    GameObject& moving = MakeBox(e, "mover", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic, &mover);
    moving.GetComponent<engine::Rigidbody2D>()->SetVelocity({c.speed, 0});

    // Forty steps run well past the last exit, so a repeated enter or exit would still be caught.
    RunSteps(e, 40);
    const std::string enter = "@" + std::to_string(c.enterStep);
    const std::string exit = "@" + std::to_string(c.exitStep);
    // Both sides must hear the same pair in the same steps, each naming the other.
    EXPECT_EQ(sensor.lines, (Lines{"+mover" + enter, "-mover" + exit}));
    EXPECT_EQ(mover.lines, (Lines{"+sensor" + enter, "-sensor" + exit}));
    // The body writes its integrated position back to the transform.
    EXPECT_NEAR(moving.transform().position().x, c.speed * 0.02f * 40, 1e-3f);
}

// Walking is at x 4.0 after step 20 and 4.2 after step 21, so it enters at 21; it is at 6.0 after
// step 30 and 6.2 after 31, so it leaves at 31. Fast stands at 4, 6 and 8 after steps 2, 3 and 4.
INSTANTIATE_TEST_SUITE_P(Physics, PhysicsCrossing,
                         testing::Values(Crossing{"Walking", 10, 21, 31},
                                         // 2 units a step: inside for one step only.
                                         Crossing{"Fast", 100, 3, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// Teleports by code, with either side carrying the body that Box2D needs
// (it finds no contacts between two static bodies).
struct Teleport {
    const char* name;
    // An empty value means that no Rigidbody2D is added, which is a different case from a Static
    // one.
    std::optional<RigidbodyType2D> mover;
    std::optional<RigidbodyType2D> target;
};

class PhysicsTeleport : public testing::TestWithParam<Teleport> {};

TEST_P(PhysicsTeleport, SettingThePositionEntersAndLeaves) {
    const Teleport& t = GetParam();
    Engine e;
    TriggerJournal target;
    GameObject& still = MakeBox(e, "target", {0, 0}, {1, 1}, t.target, &target);
    GameObject& mover = MakeBox(e, "mover", {10, 0}, {1, 1}, t.mover);
    RunSteps(e, 2);
    // Steps 1 and 2 passed with the boxes 10 apart, so the first step after this jump is number 3.
    mover.transform().SetPosition({0.3f, 0.2f});
    RunSteps(e, 3);
    // The overlap lasted through steps 3 to 5 without a further line, and step 6 is the first to
    // see the mover gone.
    mover.transform().SetPosition({-10, 0});
    RunSteps(e, 2);
    EXPECT_EQ(target.lines, (Lines{"+mover@3", "-mover@6"}));
    // Exact comparison: the overlap must not push the target, whatever body it has, and the mover
    // must stay precisely where the code put it.
    EXPECT_EQ(still.transform().position(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(mover.transform().position(), engine::Vec3(-10, 0, 0));
}

// In each pair at least one side has a Dynamic or Kinematic body, and the last two put it on the
// target, so a teleported collider is also tested without a moving body of its own.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsTeleport,
    testing::Values(
        Teleport{"DynamicIntoStatic", RigidbodyType2D::Dynamic, std::nullopt},
        Teleport{"KinematicIntoStatic", RigidbodyType2D::Kinematic, std::nullopt},
        Teleport{"KinematicIntoKinematic", RigidbodyType2D::Kinematic, RigidbodyType2D::Kinematic},
        Teleport{"StaticIntoDynamic", RigidbodyType2D::Static, RigidbodyType2D::Dynamic},
        Teleport{"BodylessIntoDynamic", std::nullopt, RigidbodyType2D::Dynamic}),
    [](const auto& info) { return std::string(info.param.name); });

// A collider (child of a body) that overlaps the sensor stops taking part.
struct Leaving {
    const char* name;
    // Runs between frames, after step 2, while the overlap is under way.
    std::function<void(Engine&, GameObject& holder, GameObject& mover)> leave;
    // Left empty for destroyed objects, which ends the test after the exit has been checked.
    std::function<void(GameObject& holder, GameObject& mover)> comeBack;  // if it can
    // Includes the step number because the cases differ: switching off is noticed in step 3, while
    // destruction is reported before that step runs and so still carries number 2.
    const char* exitLine;
};

class PhysicsLeaving : public testing::TestWithParam<Leaving> {};

TEST_P(PhysicsLeaving, SendsExactlyOneExit) {
    const Leaving& l = GetParam();
    Engine e;
    TriggerJournal sensor;
    MakeBox(e, "sensor", {0, 0}, {1, 1}, std::nullopt, &sensor);
    GameObject& holder = e.scene().CreateObject("holder");
    holder.transform().SetPosition({0.2f, 0});
    holder.AddComponent<engine::Rigidbody2D>();
    // Placed at the holder's own position, so the mover spans x -0.3 to 0.7 and overlaps the
    // sensor from the first step.
    GameObject& mover = MakeBox(e, "mover", {0.2f, 0}, {1, 1}, std::nullopt, nullptr, &holder);
    RunSteps(e, 2);
    // An assertion, since the lines checked later mean nothing without this first enter.
    ASSERT_EQ(sensor.lines, (Lines{"+mover@1"}));

    l.leave(e, holder, mover);
    // Steps 3 to 5 run here, so one exit is expected and nothing may be repeated in the remaining
    // steps.
    RunSteps(e, 3);
    EXPECT_EQ(sensor.lines, (Lines{"+mover@1", l.exitLine}));
    // An empty std::function tests as false.
    if (!l.comeBack) return;
    l.comeBack(holder, mover);
    // Coming back counts as a new overlap and gives a second enter in step 6, the first step after
    // the return.
    RunSteps(e, 3);
    EXPECT_EQ(sensor.lines, (Lines{"+mover@1", l.exitLine, "+mover@6"}));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsLeaving,
    testing::Values(Leaving{"DeactivateObject",
                            [](Engine&, GameObject&, GameObject& m) { m.SetActive(false); },
                            [](GameObject&, GameObject& m) { m.SetActive(true); }, "-mover@3"},
                    Leaving{"DeactivateBodyOwner",
                            [](Engine&, GameObject& h, GameObject&) { h.SetActive(false); },
                            [](GameObject& h, GameObject&) { h.SetActive(true); }, "-mover@3"},
                    Leaving{"DisableCollider",
                            [](Engine&, GameObject&, GameObject& m) {
                                // Switches off the collider alone; the object and the body above
                                // it stay active.
                                m.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
                            },
                            [](GameObject&, GameObject& m) {
                                m.GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
                            },
                            "-mover@3"},
                    // Destruction is carried out at the start of the next frame, before
                    // its first step, and the exit is delivered while the object exists.
                    Leaving{"DestroyObject",
                            [](Engine& e, GameObject&, GameObject& m) { e.scene().Destroy(m); },
                            nullptr, "-mover@2"},
                    Leaving{"DestroyBodyOwner",
                            [](Engine& e, GameObject& h, GameObject&) { e.scene().Destroy(h); },
                            nullptr, "-mover@2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsTriggers, ColliderCreatedInAFrameJoinsAtTheNextStep) {
    Engine e;
    TriggerJournal sensor;
    MakeBox(e, "sensor", {0, 0}, {1, 1}, std::nullopt, &sensor);
    RunSteps(e, 1);
    MakeBox(e, "late", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    // Creating an overlapping box yields no event by itself; the pair is first found when step 2
    // runs.
    EXPECT_TRUE(e.physics().TakeTriggerEvents().empty());
    RunSteps(e, 1);
    EXPECT_EQ(sensor.lines, (Lines{"+late@2"}));
}

TEST(PhysicsTriggers, CollidersOnOneBodyNeverMeetEachOther) {
    Engine e;
    TriggerJournal parentJournal, childJournal;
    GameObject& parent =
        MakeBox(e, "parent", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic, &parentJournal);
    // The child spans x 0 to 1 and overlaps half of its parent, but has no body of its own and so
    // belongs to the parent's. Both journals have to stay empty.
    MakeBox(e, "child", {0.5f, 0}, {1, 1}, std::nullopt, &childJournal, &parent);
    RunSteps(e, 3);
    EXPECT_TRUE(parentJournal.lines.empty());
    EXPECT_TRUE(childJournal.lines.empty());
}

}  // namespace
