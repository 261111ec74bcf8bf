/*
 * Drives engine::Input through its inject calls and checks what one frame at a time shows for
 * touches, keys, mouse buttons and the pointer. Events are injected first, BeginFrame makes them
 * visible, the getters are read, and EndFrame closes the frame. Frame and PhasesOverFrames wrap
 * that cycle for touches, while Devices and Edges let one table of cases run on both a key and a
 * mouse button. The last test goes through a whole Engine, whose RunFrames drives the cycle around
 * a behaviour's Update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Input;
using engine::Key;
using engine::TouchPhase;
using engine::Vec2;

// Runs one frame of input and returns what it showed for the finger
// ("none" when the finger has no touch).
std::string Frame(Input& input, int fingerId = 0) {
    // Events injected since the last frame take effect here, so callers inject first and call
    // Frame afterwards.
    input.BeginFrame();
    std::string seen = "none";
    for (int i = 0; i < input.touchCount(); ++i) {
        const engine::Touch t = input.GetTouch(i);
        // GetTouch takes an index into the touches of this frame, not a finger id, so the finger
        // has to be searched for.
        if (t.fingerId != fingerId) continue;
        // The phase is used as an index, so the names must stand in the order of the enumerators'
        // values.
        static const char* kNames[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        seen = kNames[static_cast<int>(t.phase)];
    }
    input.EndFrame();
    return seen;
}

// Injects nothing between the frames, so the result shows how events already queued in input are
// played out.
std::vector<std::string> PhasesOverFrames(Input& input, int count, int fingerId = 0) {
    std::vector<std::string> seen;
    for (int i = 0; i < count; ++i) seen.push_back(Frame(input, fingerId));
    return seen;
}

using Phases = std::vector<std::string>;

TEST(ComponentsInput, TouchGoesThroughItsPhasesAcrossFrames) {
    Input input;
    input.InjectTouch(3, TouchPhase::Began, {10, 20});
    EXPECT_EQ(Frame(input, 3), "Began");
    // Nothing was injected since the last frame: the finger stays down and turns Stationary
    // instead of repeating Began.
    EXPECT_EQ(Frame(input, 3), "Stationary");
    input.InjectTouch(3, TouchPhase::Moved, {10, 20});  // no real movement
    EXPECT_EQ(Frame(input, 3), "Stationary");
    input.InjectTouch(3, TouchPhase::Moved, {15, 25});
    EXPECT_EQ(Frame(input, 3), "Moved");
    EXPECT_EQ(Frame(input, 3), "Stationary");
    input.InjectTouch(3, TouchPhase::Ended, {16, 26});
    // The frame is opened by hand because Frame returns just the phase, and the final position
    // {16, 26} matters here too.
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{16, 26}));
    input.EndFrame();
    // An ended touch is listed for one frame and is gone in the next.
    EXPECT_EQ(Frame(input, 3), "none");
}

// Everything queued before a single frame, and what the frames then show.
struct QueuedCase {
    const char* name;
    std::vector<TouchPhase> queued;
    // Its length also sets how many frames are run.
    Phases expected;
};

// A Began and the end of the same finger cannot share a frame, so a tap shows Began and holds
// Ended back for the second frame. A Moved queued between them gets no frame of its own: drag and
// lift still reads Began, Ended. A second Began for a finger that is already down leaves it
// Stationary, and an end or a move without a Began shows nothing.
TEST(ComponentsInput, EventsQueuedBeforeOneFrameEachGetTheirOwnFrame) {
    const QueuedCase cases[] = {
        {"tap", {TouchPhase::Began, TouchPhase::Ended}, {"Began", "Ended", "none"}},
        {"cancelled tap", {TouchPhase::Began, TouchPhase::Canceled}, {"Began", "Canceled", "none"}},
        {"drag and lift",
         {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended},
         {"Began", "Ended", "none"}},
        {"double tap",
         {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended},
         {"Began", "Ended", "Began", "Ended", "none"}},
        {"lost release", {TouchPhase::Began, TouchPhase::Began}, {"Began", "Stationary"}},
        {"stray end", {TouchPhase::Ended, TouchPhase::Moved}, {"none"}},
    };
    for (const QueuedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Input for each case, since some leave the finger down, as the lost release does.
        Input input;
        float x = 0;
        // x grows by 5 with each event, so a tap is queued at {5, 0} and then {10, 0}, and a Moved
        // is a real movement.
        for (TouchPhase phase : c.queued) input.InjectTouch(0, phase, {x += 5, 0});
        EXPECT_EQ(PhasesOverFrames(input, static_cast<int>(c.expected.size())), c.expected);
    }
}

TEST(ComponentsInput, BegunPositionFollowsMovesOfTheSameFrame) {
    Input input;
    input.InjectTouch(0, TouchPhase::Began, {1, 1});
    input.InjectTouch(0, TouchPhase::Moved, {4, 5});
    input.BeginFrame();
    // The move changes the position but must not turn the phase into Moved, or the start of the
    // touch would be lost.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{4, 5}));
}

TEST(ComponentsInput, AWaitingFingerDoesNotHoldBackOthers) {
    Input input;
    input.InjectTouch(0, TouchPhase::Began, {0, 0});
    input.InjectTouch(0, TouchPhase::Ended, {0, 0});
    // Queued behind finger 0's Ended, which has to wait a frame, yet shown in the first frame:
    // waiting is per finger, not for the queue as a whole.
    input.InjectTouch(1, TouchPhase::Began, {9, 9});
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    input.EndFrame();
    input.InjectTouch(1, TouchPhase::Ended, {9, 9});
    // Finger 0 now shows the Ended held over from the first frame, and finger 1 the one just
    // injected.
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
}

// Keys and mouse buttons share their edge rules; each case runs on both.
struct SwitchDevice {
    const char* name;
    std::function<void(Input&, bool down)> inject;
    std::function<std::string(const Input&)> read;  // "down" / "held" / "up" / "-"
};

// Folds three getters into one word, so that a frame compares as a string. The two mixed words
// stand for contradictory states that no case expects, which makes them readable in a failure.
// Pressed is tested first, so if both edges were set the release would not show.
std::string Edges(bool pressed, bool held, bool released) {
    if (pressed) return held ? "down" : "down-but-not-held";
    if (released) return held ? "up-but-held" : "up";
    return held ? "held" : "-";
}

// Each device is tied to one key or button, so a case needs nothing but true for a press and false
// for a release.
std::vector<SwitchDevice> Devices() {
    return {
        {"escape key", [](Input& in, bool down) { in.InjectKey(Key::Escape, down); },
         [](const Input& in) {
             return Edges(in.GetKeyDown(Key::Escape), in.GetKey(Key::Escape),
                          in.GetKeyUp(Key::Escape));
         }},
        {"primary button",
         [](Input& in, bool down) {
             in.InjectMouseButton(0, down, {3, 4});
         },
         [](const Input& in) {
             return Edges(in.GetMouseButtonDown(0), in.GetMouseButton(0), in.GetMouseButtonUp(0));
         }},
    };
}

// Opposite edges queued together are spread over frames: {true, false} gives down, then up, and
// {false, true} on a held switch gives up, then down. Pressing what is already down or releasing
// what is already up makes no edge.
TEST(ComponentsInput, KeysAndButtonsShowOneEdgePerFrame) {
    struct Case {
        const char* name;
        std::vector<std::vector<bool>> perFrame;  // events injected before each frame
        Phases expected;
    };
    const Case cases[] = {
        {"press, hold, release", {{true}, {}, {false}, {}}, {"down", "held", "up", "-"}},
        {"press and release in one frame", {{true, false}, {}, {}}, {"down", "up", "-"}},
        {"release then press in one frame",
         {{true}, {false, true}, {}, {}},
         {"down", "up", "down", "held"}},
        {"repeated press", {{true}, {true, true}, {}}, {"down", "held", "held"}},
        {"release without press", {{false}}, {"-"}},
    };
    for (const SwitchDevice& device : Devices()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(device.name) + ": " + c.name);
            Input input;
            Phases seen;
            for (std::size_t frame = 0; frame < c.expected.size(); ++frame) {
                // A case may list fewer batches than expected frames; the frames past the list run
                // with nothing injected.
                if (frame < c.perFrame.size())
                    for (bool down : c.perFrame[frame]) device.inject(input, down);
                input.BeginFrame();
                seen.push_back(device.read(input));
                input.EndFrame();
            }
            EXPECT_EQ(seen, c.expected);
        }
    }
}

TEST(ComponentsInput, MousePositionFollowsMovesAndButtons) {
    Input input;
    input.InjectMouseMove({5, 6});
    input.BeginFrame();
    EXPECT_EQ(input.mousePosition(), (Vec2{5, 6}));
    input.EndFrame();
    // A button event carries a position of its own and moves the pointer there without a separate
    // move.
    input.InjectMouseButton(1, true, {7, 8});
    input.BeginFrame();
    EXPECT_EQ(input.mousePosition(), (Vec2{7, 8}));
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_FALSE(input.GetMouseButtonDown(0));
}

TEST(ComponentsInput, BadInputIsLoggedAndIgnored) {
    engine::LogCapture log;
    Input input;
    input.InjectMouseButton(7, true, {0, 0});
    input.InjectKey(static_cast<Key>(99), true);
    // One NaN coordinate is enough to reject the touch.
    input.InjectTouch(0, TouchPhase::Began, {std::nanf(""), 0});
    input.InjectTouch(0, static_cast<TouchPhase>(42), {0, 0});
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
    // Reading tolerates a bad button or key as injecting does: it reads as not held.
    EXPECT_FALSE(input.GetMouseButton(7));
    EXPECT_FALSE(input.GetKey(static_cast<Key>(99)));
    // With no touches index 0 is out of range, which gives a touch with finger id -1 and the last
    // of the errors below.
    EXPECT_EQ(input.GetTouch(0).fingerId, -1);
    EXPECT_TRUE(log.ContainsError("Input: ignored mouse button 7"));
    EXPECT_TRUE(log.ContainsError("Input: ignored unknown key 99"));
    EXPECT_TRUE(log.ContainsError("Input: ignored a touch at a non-finite position"));
    EXPECT_TRUE(log.ContainsError("Input: ignored a touch with an unknown phase"));
    EXPECT_TRUE(log.ContainsError("Input: no touch at index 0"));
}

TEST(ComponentsInput, PointerOverUIAsksTheInstalledQuery) {
    Input input;
    // Until a query is installed, no point counts as being over the UI.
    EXPECT_FALSE(input.IsPointerOverUI({10, 10}));
    input.SetPointerOverUIQuery([](Vec2 p) { return p.y < 100; });  // a top bar
    EXPECT_TRUE(input.IsPointerOverUI({10, 10}));
    EXPECT_FALSE(input.IsPointerOverUI({10, 500}));
}

// Hands the engine's input to a function from within Update, so a test can record what a behaviour
// sees in the middle of a frame.
class Probe : public engine::Behaviour {
  public:
    explicit Probe(std::function<void(Input&)> onUpdate) : onUpdate_(std::move(onUpdate)) {}

  protected:
    void Update() override { onUpdate_(engine().input()); }

  private:
    std::function<void(Input&)> onUpdate_;
};

TEST(ComponentsInput, BehavioursSeeTheFrameInputDuringTheirUpdate) {
    engine::Engine e;
    std::vector<std::string> seen;
    // Each Update adds one entry: the touch count followed by the edges seen in that frame.
    e.scene().CreateObject("probe").AddComponent<Probe>([&seen](Input& in) {
        std::string frame = std::to_string(in.touchCount());
        if (in.touchCount() > 0 && in.GetTouch(0).phase == TouchPhase::Began) frame += " began";
        if (in.touchCount() > 0 && in.GetTouch(0).phase == TouchPhase::Ended) frame += " ended";
        if (in.GetKeyDown(Key::Escape)) frame += " back";
        seen.push_back(frame);
    });
    // All three events are queued before the first frame. The key edge shows at once beside Began,
    // while the end of the touch waits for the second frame, and the third is empty.
    e.input().InjectTouch(0, TouchPhase::Began, {100, 100});
    e.input().InjectTouch(0, TouchPhase::Ended, {100, 100});
    e.input().InjectKey(Key::Escape, true);
    e.RunFrames(3, 1.0 / 60);
    EXPECT_EQ(seen, (Phases{"1 began back", "1 ended", "0"}));
}

}  // namespace
