/*
 * Checks two ways to reach a manager by its type: Singleton, which makes a persistent object when
 * there is none, and SimpleSingleton, which only finds one the scene already holds.
 * CountingManager counts wake-ups for the whole type and frames for each instance, so a test can
 * tell the surviving manager from a copy. Scenes are registered first and then loaded by name. The
 * type name test covers the text that a created manager's object is named with.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/util/SimpleSingleton.h"
#include "game/util/Singleton.h"

namespace taptail {
namespace {

using engine::Engine;
using engine::GameObject;

// A persistent manager that counts its wake-ups and frames.
class CountingManager : public Singleton<CountingManager> {
  public:
    // Static, so it adds up over every instance and outlives the engine that held them.
    static inline int awakenings = 0;
    int frames = 0;
    int value = 0;

  protected:
    void OnSingletonAwake() override { ++awakenings; }
    void Update() override { ++frames; }
};

class SceneManager : public SimpleSingleton<SceneManager> {};

class UtilSingleton : public ::testing::Test {
  protected:
    // Without this reset, wake-ups from an earlier test would be counted in the next one.
    void SetUp() override { CountingManager::awakenings = 0; }

    // A scene that brings its own copy of the manager, as authored scenes do.
    void RegisterSceneWithManager(const std::string& name) {
        // The callback builds the scene's contents, so A and B each bring a manager of their own.
        engine.RegisterScene(name, [](Engine& e) {
            e.scene().CreateObject("Managers").AddComponent<CountingManager>();
        });
    }

    Engine engine;
};

TEST_F(UtilSingleton, InstanceCreatesPersistentObjectNamedAfterTheType) {
    EXPECT_FALSE(CountingManager::IsActive());
    CountingManager* manager = CountingManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(CountingManager::IsActive());
    EXPECT_EQ(manager->gameObject().name(), "CountingManager");
    EXPECT_TRUE(manager->gameObject().persistent());
    EXPECT_EQ(CountingManager::Instance(), manager);
    EXPECT_EQ(CountingManager::awakenings, 1);
}

TEST_F(UtilSingleton, InstanceFindsOneTheSceneProvides) {
    // The manager is placed before Instance is first called; no second object with the type's name
    // may appear.
    auto& placed = engine.scene().CreateObject("Managers").AddComponent<CountingManager>();
    EXPECT_EQ(CountingManager::Instance(), &placed);
    EXPECT_EQ(engine.scene().Find("CountingManager"), nullptr);
}

TEST_F(UtilSingleton, LaterCopyFromSceneLoadDestroysItsOwnObjectAndFirstKeepsWorking) {
    RegisterSceneWithManager("A");
    RegisterSceneWithManager("B");
    engine.LoadScene("A");
    CountingManager* first = CountingManager::Instance();
    ASSERT_NE(first, nullptr);
    first->value = 42;

    // The manager from A is persistent and outlives this load, which makes the one from B the
    // later copy. The counts below show that only the first has woken, and that it was updated
    // once in each of the three frames.
    engine.LoadScene("B");
    engine.RunFrames(3, 0.02);

    EXPECT_EQ(CountingManager::Instance(), first);
    EXPECT_EQ(first->value, 42);
    EXPECT_EQ(first->frames, 3);
    EXPECT_EQ(engine.scene().FindObjectsOfType<CountingManager>().size(), 1u);
    EXPECT_EQ(engine.scene().Roots().size(), 1u);  // the copy's whole object went
    EXPECT_EQ(CountingManager::awakenings, 1);     // the copy never ran the manager's wake-up
}

TEST_F(UtilSingleton, DestroyedInstanceIsReplacedOnDemand) {
    CountingManager* first = CountingManager::Instance();
    engine.scene().Destroy(first->gameObject());
    EXPECT_FALSE(CountingManager::IsActive());  // already gone for the rest of the frame
    engine.Tick(0.02);
    CountingManager* second = CountingManager::Instance();
    ASSERT_NE(second, nullptr);
    // The wake-up count proves that a second manager was made. Comparing pointers would not, as a
    // new object may get the address of the old one.
    EXPECT_EQ(CountingManager::awakenings, 2);
}

// The inner block ends the first engine's life. A pointer left over from it would make the next
// Instance call return a manager of a dead engine, so the last line checks which engine the new
// one belongs to.
TEST(UtilSingletonLifetime, InstanceIsGoneWithItsEngine) {
    {
        Engine engine;
        ASSERT_NE(CountingManager::Instance(), nullptr);
    }
    EXPECT_FALSE(CountingManager::IsActive());
    Engine next;
    CountingManager* fresh = CountingManager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(&fresh->engine(), &next);
}

TEST(UtilSimpleSingleton, YieldsNoneWithoutCreatingAndFindsSceneInstance) {
    Engine engine;
    EXPECT_EQ(SceneManager::Instance(), nullptr);
    // A count of zero shows that the failed lookup left no object behind.
    EXPECT_EQ(engine.scene().ObjectCount(), 0u);

    auto& placed = engine.scene().CreateObject("Toolkits").AddComponent<SceneManager>();
    EXPECT_EQ(SceneManager::Instance(), &placed);
    EXPECT_FALSE(placed.gameObject().persistent());
}

TEST(UtilTypeName, DropsNamespacesOutsideTemplateArguments) {
    EXPECT_EQ(TypeName::Of<CountingManager>(), "CountingManager");
    // Only the qualifier in front of the template's name goes. Cutting at the last "::" would
    // leave "Kind>".
    EXPECT_EQ(TypeName::WithoutNamespace("a::Pool<b::Kind>"), "Pool<b::Kind>");
    EXPECT_EQ(TypeName::WithoutNamespace("Plain"), "Plain");
}

}  // namespace
}  // namespace taptail
