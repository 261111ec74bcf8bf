/*
 * Exercises the circle query: which colliders it returns, in what order, and what it does with a
 * bad radius. The Hits helper turns the returned colliders into object names, so each test
 * compares a plain list. Order matters in those comparisons, since results are expected in
 * creation order and not by distance.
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
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::RigidbodyType2D;
using physics_test::MakeBox;
using physics_test::RunSteps;
using Names = std::vector<std::string>;

// Keeps the order of the query's result and does no stepping itself, so a test decides whether a
// step comes before the query.
Names Hits(Engine& e, engine::Vec2 center, float radius) {
    Names names;
    for (engine::Collider2D* c : e.physics().OverlapCircleAll(center, radius))
        names.push_back(c->gameObject().name());
    return names;
}

TEST(PhysicsOverlapCircle, FindsLiveCollidersInCreationOrder) {
    Engine e;
    // Created right to left so that creation order differs from place.
    MakeBox(e, "far", {3, 0});
    MakeBox(e, "near", {1.2f, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    GameObject& hidden = MakeBox(e, "hidden", {0, 0});
    GameObject& off = MakeBox(e, "off", {0, 0.5f});
    // "off" and "hidden" both lie inside the circle queried below, so a missing check for a
    // disabled collider or an inactive object would add a name.
    off.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    GameObject& round = e.scene().CreateObject("round");
    round.transform().SetPosition({0, -1.4f});
    round.AddComponent<engine::CircleCollider2D>(0.5f);
    hidden.SetActive(false);
    RunSteps(e, 1);

    // Circle of radius 1 at the origin: "near" spans x 0.7..1.7, "round"
    // reaches up to y -0.9, "far" starts at x 2.5.
    EXPECT_EQ(Hits(e, {0, 0}, 1), (Names{"near", "round"}));
    // Radius 0 is valid and acts as a point test.
    EXPECT_EQ(Hits(e, {3, 0}, 0), (Names{"far"}));
    EXPECT_EQ(Hits(e, {10, 10}, 1), Names{});
}

TEST(PhysicsOverlapCircle, SeesChangesMadeSinceTheLastStep) {
    Engine e;
    GameObject& moved = MakeBox(e, "moved", {5, 5});
    RunSteps(e, 1);
    MakeBox(e, "fresh", {0, 0});
    moved.transform().SetPosition({0.5f, 0});
    // No step runs after the teleport or the creation of "fresh", so the query itself must take in
    // both changes.
    EXPECT_EQ(Hits(e, {0, 0}, 0.1f), (Names{"moved", "fresh"}));
}

TEST(PhysicsOverlapCircle, RejectsABadRadius) {
    Engine e;
    engine::LogCapture log;
    MakeBox(e, "box", {0, 0});
    EXPECT_EQ(Hits(e, {0, 0}, -1), Names{});
    // NaN fails every ordered comparison, so a plain "radius < 0" check would let it through.
    EXPECT_EQ(Hits(e, {0, 0}, std::numeric_limits<float>::quiet_NaN()), Names{});
    EXPECT_TRUE(
        log.ContainsError("OverlapCircleAll needs a finite center and a radius of at least 0"));
}

// Boxes overlap exactly what their sizes cover: no hidden skin around them.
TEST(PhysicsOverlapCircle, BoxesHaveNoSkin) {
    Engine e;
    MakeBox(e, "box", {0, 0});
    // The box ends at x 0.5, which is 0.005 from the centre: a radius of 0.004 falls short and
    // 0.006 reaches it.
    EXPECT_EQ(Hits(e, {0.505f, 0}, 0.004f), Names{});
    EXPECT_EQ(Hits(e, {0.505f, 0}, 0.006f), (Names{"box"}));
}

}  // namespace
