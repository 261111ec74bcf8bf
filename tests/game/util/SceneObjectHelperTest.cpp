/*
 * Checks name lookup below an object, component lookup and creation, prefab placement, show, hide
 * and scale, alpha, and random picks from arrays. The lookup tests share a fixture whose tree
 * holds the same name at three places, so the pointer that comes back tells which search order was
 * used. Each test has its own Engine, and the static helpers act on objects created in that
 * engine's scene. Random picks are checked by repeated draws, and the empty array through the
 * captured log.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "game/util/ArrayHelper.h"
#include "game/util/SceneObjectHelper.h"
#include "game/util/TransformHelper.h"

namespace taptail {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec3;

class Marker : public engine::Behaviour {};

// root
//   a
//     target      (deep, under the earlier child)
//   b
//     c
//       target    (deeper, under the later child)
//   target        (direct, but after a and b)
class UtilFindInChildren : public ::testing::Test {
  protected:
    GameObject& Make(const std::string& name, GameObject* parent) {
        return engine.scene().CreateObject(name, parent);
    }

    // Members are initialised in the order they are declared: engine has to come before the
    // objects because Make uses its scene, and a parent has to come before its children. The order
    // of a, b and direct is also the sibling order that the search tests count on.
    Engine engine;
    GameObject& root = Make("root", nullptr);
    GameObject& a = Make("a", &root);
    GameObject& underA = Make("target", &a);
    GameObject& b = Make("b", &root);
    GameObject& c = Make("c", &b);
    GameObject& underC = Make("target", &c);
    GameObject& direct = Make("target", &root);
};

// direct is the last child of root, so a plain depth-first walk would reach underA first. The
// direct children must all be compared before the search goes deeper.
TEST_F(UtilFindInChildren, DirectChildBeatsDeeperNamesakes) {
    EXPECT_EQ(SceneObjectHelper::FindInChildren(root, "target"), &direct);
}

TEST_F(UtilFindInChildren, EarlierSubtreeWinsAmongDeeperOnes) {
    // Renaming takes an object out of the running without changing the shape of the tree.
    direct.SetName("other");
    EXPECT_EQ(SceneObjectHelper::FindInChildren(root, "target"), &underA);
    underA.SetName("other");
    EXPECT_EQ(SceneObjectHelper::FindInChildren(root, "target"), &underC);
}

TEST_F(UtilFindInChildren, FindsInactiveButNotDestroyedDescendants) {
    direct.SetActive(false);
    EXPECT_EQ(SceneObjectHelper::FindInChildren(root, "target"), &direct);
    // No frame runs between Destroy and the next search, so a destroyed object must stop being
    // found at once, not at the end of the frame.
    engine.scene().Destroy(direct);
    EXPECT_EQ(SceneObjectHelper::FindInChildren(root, "target"), &underA);
}

TEST_F(UtilFindInChildren, NeverReturnsTheObjectItself) {
    // underA bears the name itself but has no children, so the answer is null.
    EXPECT_EQ(SceneObjectHelper::FindInChildren(underA, "target"), nullptr);
    EXPECT_EQ(TransformHelper::FindInChildren(root.transform(), "root"), nullptr);
    EXPECT_EQ(TransformHelper::FindInChildren(root.transform(), "missing"), nullptr);
}

TEST_F(UtilFindInChildren, ComponentOfNamedDescendant) {
    Marker& marker = underC.AddComponent<Marker>();
    // c has the right name but no Marker. The one on its child underC does not count, since the
    // component is taken from the named object and not from below it.
    EXPECT_EQ(SceneObjectHelper::GetComponentInChildren<Marker>(root, "c"), nullptr);
    c.SetName("plain");
    underC.SetName("marked");
    EXPECT_EQ(SceneObjectHelper::GetComponentInChildren<Marker>(root, "marked"), &marker);
    EXPECT_EQ(&SceneObjectHelper::GetOrAddComponent<Marker>(underC), &marker);
    // c has no Marker yet, so this call adds one; the count below shows it added just one.
    EXPECT_NE(&SceneObjectHelper::GetOrAddComponent<Marker>(c), &marker);
    EXPECT_EQ(c.GetComponents<Marker>().size(), 1u);
}

TEST(UtilSceneObjectHelper, CreateKeepsWorldPlacementResetsScaleThenMoves) {
    Engine engine;
    GameObject& parent = engine.scene().CreateObject("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    const engine::Prefab icon{"icon", [](GameObject& root) {
                                  root.transform().SetLocalScale({5, 5, 5});
                                  root.transform().SetLocalEulerAngles({0, 0, 90});
                              }};
    // The position is a world position. Read as local under this parent it would land at x = 10 +
    // 2 * 1 = 12 and y = 4 instead of (1, 2). The prefab's scale of 5 is overwritten with the
    // default, while its rotation of 90 degrees is kept.
    GameObject& copy = SceneObjectHelper::Create(icon, &parent, {1, 2, 0});
    EXPECT_EQ(copy.parent(), &parent);
    EXPECT_EQ(copy.transform().localScale(), SceneObjectHelper::defaultScale);
    EXPECT_NEAR(copy.transform().rotationZ(), 90, 1e-4);
    const Vec3 world = copy.transform().position();
    EXPECT_NEAR(world.x, 1, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);
}

TEST(UtilSceneObjectHelper, ShowHideAndScale) {
    Engine engine;
    GameObject& o = engine.scene().CreateObject("o");
    SceneObjectHelper::Hide(o);
    EXPECT_FALSE(o.activeSelf());
    TransformHelper::Show(o.transform());
    EXPECT_TRUE(o.activeSelf());
    TransformHelper::SetScale(o.transform(), 0.5f);
    EXPECT_EQ(o.transform().localScale(), Vec3(0.5f, 0.5f, 0.5f));
}

TEST(UtilSceneObjectHelper, SetAlphaReachesInactiveDescendantsOnlyWhenRecursive) {
    Engine engine;
    GameObject& root = engine.scene().CreateObject("root");
    GameObject& plain = engine.scene().CreateObject("plain", &root);  // no renderer: skipped
    GameObject& leaf = engine.scene().CreateObject("leaf", &plain);
    leaf.SetActive(false);
    auto& rootSprite = root.AddComponent<engine::SpriteRenderer>();
    auto& leafSprite = leaf.AddComponent<engine::SpriteRenderer>();

    SceneObjectHelper::SetAlpha(root, 0.25f, false);
    EXPECT_EQ(rootSprite.color.a, 0.25f);
    EXPECT_EQ(leafSprite.color.a, 1.0f);

    // Alpha is clamped to 0..1: 1.5 becomes 1 and -1 becomes 0. To reach leaf the walk has to pass
    // through plain, which has no renderer, and must not stop at inactive objects.
    SceneObjectHelper::SetAlpha(root, 1.5f, true);
    EXPECT_EQ(rootSprite.color.a, 1.0f);
    SceneObjectHelper::SetAlpha(root, -1, true);
    EXPECT_EQ(leafSprite.color.a, 0.0f);
}

TEST(UtilArrayHelper, OneElementAlwaysAndEveryElementReachable) {
    Engine engine;
    const std::vector<std::string> single{"only"};
    const std::vector<int> several{1, 2, 3};
    std::set<int> seen;
    // With even odds, the chance that 200 draws miss one of the three values is about 3 *
    // (2/3)^200, below 1e-34, so the random draw does not make this test flaky.
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(ArrayHelper::GetAny(single), "only");
        seen.insert(ArrayHelper::GetAny(several));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST(UtilArrayHelper, EmptyArrayLogsAndYieldsDefault) {
    Engine engine;
    // The capture has to exist before the call, or the error would be logged with nobody
    // listening.
    engine::LogCapture log;
    EXPECT_EQ(ArrayHelper::GetAny(std::vector<int>{}), 0);
    EXPECT_TRUE(log.ContainsError("ArrayHelper.GetAny: empty array"));
}

}  // namespace
}  // namespace taptail
