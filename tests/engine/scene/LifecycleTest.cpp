/*
 * Checks the order in which the engine calls behaviour hooks, and how activation, prefabs,
 * deferred destruction, scene loading and fixed steps affect it. Recorder components append
 * "label.Hook" strings to a journal owned by the test, which is compared after each stage. Awake
 * and OnEnable arrive inside the call that adds or activates a component, while Start and the
 * update hooks wait for a Tick. Journals and counters are held by reference, so a test declares
 * them before its Engine and they are destroyed after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Behaviour;
using engine::Engine;
using engine::GameObject;
using engine::Prefab;

// Records every hook into a shared journal.
class Recorder : public Behaviour {
  public:
    // Keeps a reference to the journal, so several recorders can write to one list and their
    // relative order is preserved.
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* hook) { journal_.push_back(label_ + "." + hook); }
    std::vector<std::string>& journal_;
    std::string label_;
};

// Counts exact matches of a whole entry such as "a.Update"; the comparison adds 1 or 0 for each.
int Count(const std::vector<std::string>& journal, const std::string& entry) {
    int n = 0;
    for (const auto& e : journal) n += e == entry;
    return n;
}

TEST(Lifecycle, HooksRunOnceInFrameOrder) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown writes to it
    Engine e;
    e.scene().CreateObject("a").AddComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    // A tick of 0.02 s is exactly one fixed step, which is why a single FixedUpdate appears
    // between Start and Update.
    e.Tick(0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start",
                                                 "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    e.Tick(0.02);
    EXPECT_EQ(Count(journal, "a.Start"), 1);
    EXPECT_EQ(Count(journal, "a.Awake"), 1);
    EXPECT_EQ(Count(journal, "a.Update"), 2);
}

TEST(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown writes to it
    Engine e;
    GameObject& parent = e.scene().CreateObject("parent");
    // The child's own active flag is left alone, so only its parent's state keeps it asleep.
    parent.SetActive(false);
    GameObject& child = e.scene().CreateObject("child", &parent);
    child.AddComponent<Recorder>(journal, "c");
    e.Tick(0.02);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.activeInHierarchy());

    // The hooks run within SetActive itself; no tick comes between this call and the check.
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(journal.back(), "c.OnDisable");
}

TEST(Lifecycle, DisabledBehaviourAwakesButDoesNotUpdate) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown writes to it
    Engine e;
    GameObject& o = e.scene().CreateObject("o");
    // On an active object AddComponent would run Awake and OnEnable at once, as the first test
    // shows. Adding the component while the object is inactive lets it be disabled before it
    // wakes.
    o.SetActive(false);
    auto& r = o.AddComponent<Recorder>(journal, "r");
    r.SetEnabled(false);
    o.SetActive(true);
    e.Tick(0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake"}));
    // Enabling does not repeat Awake, but it brings OnEnable, and the next tick gives the Start
    // that was held back while disabled.
    r.SetEnabled(true);
    e.Tick(0.02);
    EXPECT_EQ(Count(journal, "r.OnEnable"), 1);
    EXPECT_EQ(Count(journal, "r.Start"), 1);
    EXPECT_EQ(Count(journal, "r.Update"), 1);
}

TEST(Lifecycle, InstantiateWakesTheTreeAfterItIsBuilt) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown writes to it
    Engine e;
    bool childSeenInAwake = false;

    class LooksForChild : public Behaviour {
      public:
        explicit LooksForChild(bool& seen) : seen_(seen) {}
        void Awake() override { seen_ = !gameObject().children().empty(); }

      private:
        bool& seen_;
    };

    Prefab prefab{"Holder", [&](GameObject& root) {
                      // Added before the child exists, so its Awake can see a child only if waking
                      // waits until this whole build function has returned.
                      root.AddComponent<LooksForChild>(childSeenInAwake);
                      GameObject& child = root.scene().CreateObject("Child", &root);
                      child.AddComponent<Recorder>(journal, "child");
                  }};
    GameObject& made = e.scene().Instantiate(prefab);
    EXPECT_EQ(made.name(), "Holder");
    EXPECT_TRUE(childSeenInAwake);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown writes to it
    Engine e;
    GameObject& parent = e.scene().CreateObject("parent");
    GameObject& child = e.scene().CreateObject("child", &parent);
    child.AddComponent<Recorder>(journal, "c");
    // A Ref turns false once its object is gone, which lets the test tell "marked destroyed" from
    // "freed" without touching a dangling reference.
    engine::Ref<GameObject> ref(&child);

    // Destroying the parent marks the child at once, and Find stops returning it although its
    // memory remains until the tick.
    e.scene().Destroy(parent);
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_TRUE(ref);  // still in memory until the flush
    EXPECT_EQ(e.scene().Find("child"), nullptr);
    e.Tick(0.02);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Count(journal, "c.OnDestroy"), 1);
    // The object was marked before its first tick, so that tick delivers OnDestroy but no Update.
    EXPECT_EQ(Count(journal, "c.Update"), 0);
    EXPECT_EQ(e.scene().ObjectCount(), 0u);
}

TEST(Lifecycle, ObjectsCreatedDuringUpdateJoinNextFrame) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown writes to it
    Engine e;

    class Spawner : public Behaviour {
      public:
        explicit Spawner(std::vector<std::string>& j) : j_(j) {}
        void Update() override {
            // Without this guard the second tick would spawn another recorder and add more entries
            // to the journal.
            if (spawned_) return;
            spawned_ = true;
            scene().CreateObject("spawned").AddComponent<Recorder>(j_, "s");
        }

      private:
        std::vector<std::string>& j_;
        bool spawned_ = false;
    };
    e.scene().CreateObject("spawner").AddComponent<Spawner>(journal);
    e.Tick(0.02);
    // The new object woke inside the spawner's Update, but its Start and Update are left out of
    // the frame that created it.
    EXPECT_EQ(journal, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    e.Tick(0.02);
    EXPECT_EQ(Count(journal, "s.Update"), 1);
}

TEST(Lifecycle, FindByNameAndTagSkipsInactive) {
    Engine e;
    GameObject& a = e.scene().CreateObject("item");
    a.SetTag("Food");
    GameObject& b = e.scene().CreateObject("item");
    b.SetTag("Food");
    // Both objects carry the same name; the one created first is returned while it is active.
    EXPECT_EQ(e.scene().Find("item"), &a);
    a.SetActive(false);
    EXPECT_EQ(e.scene().Find("item"), &b);
    EXPECT_EQ(e.scene().FindGameObjectsWithTag("Food"), std::vector<GameObject*>{&b});
    EXPECT_EQ(e.scene().FindWithTag("Nope"), nullptr);
}

TEST(Lifecycle, SceneLoadKeepsPersistentRootsOnly) {
    Engine e;
    int builds = 0;
    // The builder runs when the scene is loaded, not when it is registered, so builds stays 0
    // until LoadScene.
    e.RegisterScene("Level1", [&](Engine& eng) {
        ++builds;
        eng.scene().CreateObject("board");
    });
    GameObject& manager = e.scene().CreateObject("Manager");
    manager.DontDestroyOnLoad();
    e.scene().CreateObject("old");
    std::vector<std::string> loaded;
    e.OnSceneLoaded([&](const std::string& name) { loaded.push_back(name); });

    // The switch is complete when this call returns: "old" is gone, "board" is built and the
    // listener has been told, all without a tick.
    e.LoadScene("Level1");
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(e.activeSceneName(), "Level1");
    EXPECT_NE(e.scene().Find("Manager"), nullptr);
    EXPECT_NE(e.scene().Find("board"), nullptr);
    EXPECT_EQ(e.scene().Find("old"), nullptr);
    EXPECT_EQ(loaded, std::vector<std::string>{"Level1"});
}

TEST(Lifecycle, UnknownSceneIsRefusedWithAnErrorLine) {
    // Must exist before LoadScene is called, since it has to be listening when the error is
    // written.
    engine::LogCapture log;
    Engine e;
    e.LoadScene("Nowhere");
    EXPECT_TRUE(
        log.ContainsError("Scene 'Nowhere' couldn't be loaded because it has not been added"));
    // The refused load leaves the active scene name as it was, empty because no scene had been
    // loaded.
    EXPECT_EQ(e.activeSceneName(), "");
}

TEST(Lifecycle, FixedStepsComeFromACappedAccumulator) {
    int steps = 0;
    Engine e;  // fixed step 0.02, at most 5 steps a frame
    class Counter : public Behaviour {
      public:
        explicit Counter(int& n) : n_(n) {}
        void FixedUpdate() override { ++n_; }

      private:
        int& n_;
    };
    e.scene().CreateObject("c").AddComponent<Counter>(steps);
    // A 1/60 s frame is shorter than a step: the first banks about 0.0167 s and runs none, the
    // second reaches about 0.0333 s and runs one.
    for (int i = 0; i < 60; ++i) e.Tick(1.0 / 60);
    EXPECT_EQ(steps, 50);  // one second of 0.02 s steps
    steps = 0;
    // One second holds 50 steps of 0.02 s, so the cap leaves 45 of them out of this frame.
    e.Tick(1.0);  // a stall runs only the capped catch-up
    EXPECT_EQ(steps, 5);
}

}  // namespace
