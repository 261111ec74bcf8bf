/*
 * Checks how transforms combine with their parents: world position and rotation, the up vector,
 * reparenting and the version counter. The tests set local values on a parent and child, then read
 * world values back through the child.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Vec3;

// Compares with a small tolerance, because rotation through sine and cosine leaves rounding errors
// in the last digits.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5);
    EXPECT_NEAR(a.y, b.y, 1e-5);
    EXPECT_NEAR(a.z, b.z, 1e-5);
}

TEST(Transform, WorldPlacementFollowsParentRotationAndScale) {
    engine::Engine e;
    auto& parent = e.scene().CreateObject("p");
    parent.transform().SetLocalPosition({1, 2, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale({2, 2, 1});
    auto& child = e.scene().CreateObject("c", &parent);
    child.transform().SetLocalPosition({1, 0, 0});

    // Scale applies first, then rotation, then the offset: (1, 0) doubles to (2, 0), turns 90
    // degrees to (0, 2), and adding (1, 2) gives (1, 4).
    ExpectNear(child.transform().position(), {1, 4, 0});
    EXPECT_FLOAT_EQ(child.transform().rotationZ(), 90);

    // Sets a world position, so the parent's placement has to be undone to find the matching local
    // one.
    child.transform().SetPosition({0, 0, 0});
    ExpectNear(child.transform().position(), {0, 0, 0});
}

TEST(Transform, UpVectorIsExactOnQuarterTurns) {
    engine::Engine e;
    auto& o = e.scene().CreateObject("o");
    struct Case {
        float angle;
        engine::Vec2 up;
    };
    // Up is (-sin, cos) of the angle; -450 is -90 after removing a full turn, the same direction
    // as 270. The comparison is exact, with no tolerance.
    for (Case c : {Case{0, {0, 1}}, Case{90, {-1, 0}}, Case{180, {0, -1}}, Case{270, {1, 0}},
                   Case{-90, {1, 0}}, Case{-450, {1, 0}}}) {
        o.transform().SetLocalEulerAngles({0, 0, c.angle});
        EXPECT_EQ(o.transform().up(), c.up) << c.angle;
    }
    o.transform().SetLocalEulerAngles({0, 0, -90});
    EXPECT_FLOAT_EQ(o.transform().eulerAngles().z, 270);
}

TEST(Transform, ReparentingKeepsWorldPlacement) {
    engine::Engine e;
    auto& parent = e.scene().CreateObject("p");
    parent.transform().SetLocalPosition({5, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 180});
    auto& o = e.scene().CreateObject("o");
    o.transform().SetLocalPosition({1, 1, 0});
    // World placement is kept by default, so the local position has to become (4, -1) under a
    // parent at (5, 0) turned by 180 degrees.
    o.SetParent(&parent);
    ExpectNear(o.transform().position(), {1, 1, 0});
    EXPECT_NEAR(o.transform().rotationZ(), 0, 1e-5);

    // Passing false gives up the world placement; without a parent, local and world positions are
    // the same.
    o.SetParent(nullptr, false);
    ExpectNear(o.transform().position(), o.transform().localPosition());
}

TEST(Transform, VersionBumpsWhenAnAncestorMoves) {
    engine::Engine e;
    auto& parent = e.scene().CreateObject("p");
    auto& child = e.scene().CreateObject("c", &parent);
    // The child's own local values stay untouched below, so a higher version can come only from
    // its parent's move.
    const auto before = child.transform().version();
    parent.transform().SetLocalPosition({1, 0, 0});
    EXPECT_GT(child.transform().version(), before);
}

}  // namespace
