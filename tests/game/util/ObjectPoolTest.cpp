/*
 * Checks pools that prepare copies of several templates and hand them out by kind. Idle copies
 * wait, inactive, under a container object; a request takes the oldest one out of it and activates
 * it, and PoolObject puts it back at the end of the line. A request can refuse to make new copies,
 * and it can ask for a return after a delay in real time. The last test covers the UI variant,
 * whose container has to survive scene loads.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/util/ObjectPool.h"
#include "game/util/UIPool.h"

namespace taptail {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::Prefab;

// Marks copies so tests can tell a template's copies from other objects.
class Effect : public engine::Behaviour {};

Prefab EffectTemplate(const std::string& kind) {
    return Prefab{kind, [](GameObject& root) { root.AddComponent<Effect>(); }};
}

// Idle copies are the container's children, so this needs a pool that has already made its
// container.
std::size_t IdleCount(const PrefabPool& pool) {
    return pool.containerObject()->children().size();
}

class UtilObjectPool : public ::testing::Test {
  protected:
    void SetUp() override {
        pool.templates = {EffectTemplate("Tap"), EffectTemplate("Food"), EffectTemplate("Ghost")};
        // Amounts pair up with templates by position, so "Tap" gets 2, "Food" 0 and "Ghost" the
        // default of 3.
        pool.amountToBuffer = {2, 0};  // "Ghost" lies beyond: default amount
        engine.Tick(0.02);             // Start fills the pool
    }

    // The flag includes inactive objects, so idle copies are counted too.
    std::size_t CopyCount() { return engine.scene().FindObjectsOfType<Effect>(true).size(); }

    Engine engine;
    ObjectPool& pool = engine.scene().CreateObject("Pool").AddComponent<ObjectPool>();
};

TEST_F(UtilObjectPool, FillsBuffersIntoInactiveContainer) {
    EXPECT_EQ(ObjectPool::instance(), &pool);
    ASSERT_NE(pool.containerObject(), nullptr);
    EXPECT_EQ(pool.containerObject()->name(), "ObjectPool");
    EXPECT_FALSE(pool.containerObject()->persistent());
    EXPECT_EQ(IdleCount(pool), 2u + 0u + 3u);
    for (GameObject* idle : pool.containerObject()->children()) EXPECT_FALSE(idle->activeSelf());
}

TEST_F(UtilObjectPool, HandsOutOldestIdleThenMakesNewCopies) {
    GameObject* first = pool.GetObjectForType("Tap", false, ObjectPool::NoReturn);
    GameObject* second = pool.GetObjectForType("Tap", false, ObjectPool::NoReturn);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_NE(first, second);

    // Both buffered copies are out, and new ones are allowed here, so a copy is made: 5 buffered
    // plus this one gives the 6 below.
    GameObject* third = pool.GetObjectForType("Tap", false, ObjectPool::NoReturn);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->name(), "Tap");
    EXPECT_EQ(CopyCount(), 6u);

    // Returned in reverse order, so second has waited longest and must come out first.
    pool.PoolObject(*second);
    pool.PoolObject(*first);
    EXPECT_EQ(pool.GetObjectForType("Tap", true, ObjectPool::NoReturn), second);
}

TEST_F(UtilObjectPool, OnlyPooledOnEmptyKindAndUnknownKindYieldNone) {
    engine::LogCapture log;
    const std::size_t before = engine.scene().ObjectCount();
    // "Food" has no buffered copies and the call allows only pooled ones. "Nothing" has no
    // template, so even a call that allows new copies yields null.
    EXPECT_EQ(pool.GetObjectForType("Food", true, 3), nullptr);
    EXPECT_EQ(pool.GetObjectForType("Nothing", false, 3), nullptr);
    EXPECT_EQ(engine.scene().ObjectCount(), before);
    EXPECT_TRUE(log.ContainsError("ObjectPool: no template of kind 'Nothing'"));

    GameObject& stranger = engine.scene().CreateObject("Nothing");
    // An object of unknown kind is not taken in: it stays active and gets no parent.
    pool.PoolObject(stranger);
    EXPECT_TRUE(stranger.activeSelf());
    EXPECT_EQ(stranger.parent(), nullptr);
}

TEST_F(UtilObjectPool, TimedReturnRunsOnRealTimeWhileGameTimeIsFrozen) {
    // With a time scale of 0 game time stands still, so only a real-time delay can still run out.
    // The check at 2.9 s comes before the 3 s limit and the one at 3.1 s after it.
    engine.time().timeScale = 0;
    GameObject* effect = pool.GetObjectForType("Tap", true, 3);
    ASSERT_NE(effect, nullptr);
    engine.RunFrames(145, 0.02);  // 2.9 s
    EXPECT_TRUE(effect->activeSelf());
    engine.RunFrames(10, 0.02);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(effect->parent(), pool.containerObject());
}

TEST_F(UtilObjectPool, ObjectIsNeverListedTwice) {
    GameObject* effect = pool.GetObjectForType("Ghost", true, ObjectPool::NoReturn);
    ASSERT_NE(effect, nullptr);
    pool.PoolObject(*effect);
    // If the second return were listed too, the line would hold four entries, the last two being
    // the same object. Three requests would still give three different objects, and the fourth,
    // which must be null, would show the fault.
    pool.PoolObject(*effect);
    std::set<GameObject*> handedOut;
    for (int i = 0; i < 3; ++i) handedOut.insert(pool.GetObjectForType("Ghost", true, -1));
    EXPECT_EQ(handedOut.size(), 3u);
    EXPECT_EQ(pool.GetObjectForType("Ghost", true, -1), nullptr);
}

TEST_F(UtilObjectPool, LateTimedReturnLeavesAReissuedObjectAlone) {
    GameObject* effect = pool.GetObjectForType("Tap", true, 3);
    engine.RunFrames(50, 0.02);
    pool.PoolObject(*effect);  // returned early by its user
    // The oldest idle "Tap" is handed out first, so drain it to get ours back.
    pool.GetObjectForType("Tap", true, ObjectPool::NoReturn);
    // The second request has to give back the very same object, now without a timed return, or the
    // test would prove nothing.
    ASSERT_EQ(pool.GetObjectForType("Tap", true, ObjectPool::NoReturn), effect);

    // One second passed before the early return, so this ends at 4 s. The timer of the first
    // handout must not pull back an object that has since been given out again.
    engine.RunFrames(150, 0.02);  // the first handout's 3 s are long over
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->parent(), nullptr);
}

TEST_F(UtilObjectPool, DestroyedIdleObjectIsSkipped) {
    GameObject* effect = pool.GetObjectForType("Tap", true, ObjectPool::NoReturn);
    pool.PoolObject(*effect);
    GameObject* oldest = pool.GetObjectForType("Tap", true, ObjectPool::NoReturn);
    pool.PoolObject(*oldest);
    // The line is now effect, then oldest. No frame runs before the next request, so the pool
    // itself has to notice that its first entry has been destroyed.
    engine.scene().Destroy(*effect);
    EXPECT_EQ(pool.GetObjectForType("Tap", true, ObjectPool::NoReturn), oldest);
}

TEST(UtilUIPool, ContainerSurvivesSceneLoadsAndGoesWithThePool) {
    Engine engine;
    engine.RegisterScene("Next", [](Engine&) {});
    GameObject& holder = engine.scene().CreateObject("Popups");
    // The holder must outlive the scene load, since the pool component sits on it.
    holder.DontDestroyOnLoad();
    auto& pool = holder.AddComponent<UIPool>();
    pool.templates = {EffectTemplate("Row")};
    EXPECT_EQ(UIPool::instance(), &pool);

    // Only pooled copies are allowed, so a result here means that the request itself filled the
    // pool.
    GameObject* row = pool.GetObjectForType("Row", true);  // asked before its Start
    ASSERT_NE(row, nullptr);
    ASSERT_NE(pool.containerObject(), nullptr);
    EXPECT_EQ(pool.containerObject()->name(), "UIPool");
    engine.LoadScene("Next");
    ASSERT_NE(pool.containerObject(), nullptr);
    // The default of 3 less the row handed out; the scene load must neither drop idle copies nor
    // refill the pool.
    EXPECT_EQ(IdleCount(pool), 2u);

    // A Ref turns false once its object is destroyed, so it can be checked after the pool has
    // gone, when a plain pointer would dangle.
    engine::Ref<GameObject> container = pool.containerObject();
    engine.scene().Destroy(holder);
    engine.Tick(0.02);
    EXPECT_FALSE(container);
}

}  // namespace
}  // namespace taptail
