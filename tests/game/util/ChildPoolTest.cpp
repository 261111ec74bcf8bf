/*
 * Checks a pool that hands out copies of one template, where a copy's own active flag says whether
 * it is in use. A request gives back an inactive copy or, failing that, makes a new one, so a
 * caller returns a copy by deactivating it. The fixture sets the template before the tests ask for
 * copies; the last test leaves it out and expects null and a logged error.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/util/ChildPool.h"

namespace taptail {
namespace {

using engine::Engine;
using engine::GameObject;

class UtilChildPool : public ::testing::Test {
  protected:
    void SetUp() override {
        pool.childTemplate = {"Dot", [](GameObject& root) {
                                  root.transform().SetLocalPosition({4, 5, 0});
                              }};
    }

    Engine engine;
    // Must stay declared after engine, because its initializer builds the pool inside that
    // engine's scene.
    ChildPool& pool = engine.scene().CreateObject("Dots").AddComponent<ChildPool>();
};

TEST_F(UtilChildPool, ReusesInactiveCopiesAndMakesNewOnesAtTemplatePlacement) {
    GameObject* first = pool.GetChild();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().position(), engine::Vec3(4, 5, 0));
    GameObject* second = pool.GetChild();
    EXPECT_NE(second, first);  // the first is still active: in use

    first->SetActive(false);
    // The reused copy is moved to the asked point with z at 0; it does not keep its old (4, 5, 0).
    EXPECT_EQ(pool.GetChildAtPos({1, 2}), first);
    EXPECT_EQ(first->transform().position(), engine::Vec3(1, 2, 0));
    GameObject* fresh = pool.GetChildAtPos({-1, -2});
    EXPECT_EQ(fresh->transform().position(), engine::Vec3(-1, -2, 0));
}

TEST_F(UtilChildPool, ClearPoolForgetsWithoutDestroying) {
    GameObject* first = pool.GetChild();
    first->SetActive(false);
    pool.ClearPool();
    EXPECT_NE(pool.GetChild(), first);
    engine.Tick(0.02);
    EXPECT_FALSE(first->IsDestroyed());
}

TEST_F(UtilChildPool, FirstPoolStaysTheInstanceAndDestroyedCopiesDropOut) {
    // The fixture's pool already exists here, so this second one must not replace it.
    engine.scene().CreateObject("More").AddComponent<ChildPool>();
    EXPECT_EQ(ChildPool::instance(), &pool);

    GameObject* first = pool.GetChild();
    first->SetActive(false);
    engine.scene().Destroy(*first);
    engine.Tick(0.02);
    GameObject* next = pool.GetChild();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->activeSelf());
}

TEST(UtilChildPoolTemplate, MissingTemplateLogsAndYieldsNone) {
    Engine engine;
    engine::LogCapture log;
    auto& pool = engine.scene().CreateObject("Empty").AddComponent<ChildPool>();
    EXPECT_EQ(pool.GetChild(), nullptr);
    EXPECT_TRUE(log.ContainsError("ChildPool on 'Empty' has no template"));
}

}  // namespace
}  // namespace taptail
