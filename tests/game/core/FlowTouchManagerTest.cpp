/*
 * Feeds mouse and touch input to the engine and checks which listeners TouchManager calls, and in
 * what order. The listeners write into one shared journal, so a single comparison covers both the
 * calls made and those that must not happen. A press is offered down the priorities until a
 * listener takes it; that listener alone then hears moves and the release, unless it lets go.
 * Input is queued first and handled when the next frame runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/core/TouchManager.h"
#include "support/Frames.h"
#include "support/MainCamera.h"

namespace taptail {
namespace {

using testing::kFrame;

// Writes what it hears into a shared journal, as "name:Pressed" etc.
class JournalListener : public ITouchEventListener {
  public:
    // The journal is held by reference and must outlive the listener. With takes false the
    // listener declines each press, so the offer passes on to the next one.
    JournalListener(std::string name, std::vector<std::string>& journal, bool takes = true)
        : name_(std::move(name)), journal_(journal), takes_(takes) {}

    // The answer given to each move; false lets go of the touch, and the release is then not heard
    // either.
    bool keepsHolding = true;
    engine::Vec3 lastPosition;

    bool OnTouchPressed(engine::Vec3 position) override {
        Note("Pressed", position);
        return takes_;
    }
    bool OnTouchMoved(engine::Vec3 position) override {
        Note("Moved", position);
        return keepsHolding;
    }
    void OnTouchReleased(engine::Vec3 position) override { Note("Released", position); }

  private:
    // Both the call and its position are kept, but the position is overwritten each time, so it
    // can only be checked for the latest call.
    void Note(const char* what, engine::Vec3 position) {
        journal_.push_back(name_ + ":" + what);
        lastPosition = position;
    }

    std::string name_;
    std::vector<std::string>& journal_;
    bool takes_;
};

// The camera is there before any input, since listeners receive world positions worked out from
// screen pixels. Listeners are locals of each test and so are destroyed before the journal and the
// engine.
class FlowTouchManagerTest : public ::testing::Test {
  protected:
    FlowTouchManagerTest() {
        testing::AddMainCamera(engine_);
        manager_ = TouchManager::Instance();
    }

    void Frame() { engine_.Tick(kFrame); }
    engine::Input& input() { return engine_.input(); }

    engine::Engine engine_;
    TouchManager* manager_ = nullptr;
    std::vector<std::string> journal_;
};

// All four decline, so the press travels the whole list. The two with priority 5 are added with
// others in between, and the later one is still asked first.
TEST_F(FlowTouchManagerTest, PressesAreOfferedInDescendingPriorityNewestFirstAmongEquals) {
    JournalListener low("low", journal_, false), firstMid("mid1", journal_, false),
        secondMid("mid2", journal_, false), high("high", journal_, false);
    manager_->AddEventListener(firstMid, 5);
    manager_->AddEventListener(low, 1);
    manager_->AddEventListener(high, 9);
    manager_->AddEventListener(secondMid, 5);
    input().InjectMouseButton(0, true, {270, 480});
    Frame();
    EXPECT_EQ(journal_, (std::vector<std::string>{"high:Pressed", "mid2:Pressed", "mid1:Pressed",
                                                  "low:Pressed"}));
}

TEST_F(FlowTouchManagerTest, MouseTakerGetsMovesFromTheNextFrameAndTheRelease) {
    JournalListener declines("declines", journal_, false), takes("takes", journal_);
    manager_->AddEventListener(declines, 2);
    manager_->AddEventListener(takes, 1);
    input().InjectMouseButton(0, true, {540, 0});
    Frame();
    // The view is 4.8 units high for 960 pixels, so 540 pixels are 2.7 units. The right edge lies
    // at 1.35, and screen y = 0 is the top, at 2.4.
    EXPECT_NEAR(takes.lastPosition.x, 1.35f, 1e-4);
    EXPECT_NEAR(takes.lastPosition.y, 2.4f, 1e-4);
    // A held button gives a move in each later frame even when the pointer stands still; the frame
    // of the press itself gives none.
    Frame();
    input().InjectMouseButton(0, false, {540, 0});
    Frame();
    // One more frame shows that nothing follows the release.
    Frame();
    EXPECT_EQ(journal_, (std::vector<std::string>{"declines:Pressed", "takes:Pressed",
                                                  "takes:Moved", "takes:Released"}));
}

// The first move is still delivered, because its answer is what ends the hold. The second move and
// the release find no holder.
TEST_F(FlowTouchManagerTest, ListenerLettingGoHearsNoMore) {
    JournalListener listener("l", journal_);
    listener.keepsHolding = false;
    manager_->AddEventListener(listener, 0);
    input().InjectTouch(0, engine::TouchPhase::Began, {10, 10});
    Frame();
    input().InjectTouch(0, engine::TouchPhase::Moved, {20, 10});
    Frame();
    input().InjectTouch(0, engine::TouchPhase::Moved, {30, 10});
    Frame();
    input().InjectTouch(0, engine::TouchPhase::Ended, {30, 10});
    Frame();
    EXPECT_EQ(journal_, (std::vector<std::string>{"l:Pressed", "l:Moved"}));
}

// A second finger is ignored from press to release while the first is down. A cancelled first
// touch reaches the listener as a release, so a holder is not left waiting.
TEST_F(FlowTouchManagerTest, OnlyTheFirstTouchCounts) {
    JournalListener listener("l", journal_);
    manager_->AddEventListener(listener, 0);
    input().InjectTouch(0, engine::TouchPhase::Began, {10, 10});
    Frame();
    input().InjectTouch(1, engine::TouchPhase::Began, {100, 100});
    Frame();
    input().InjectTouch(1, engine::TouchPhase::Ended, {100, 100});
    Frame();
    input().InjectTouch(0, engine::TouchPhase::Canceled, {10, 10});
    Frame();
    EXPECT_EQ(journal_, (std::vector<std::string>{"l:Pressed", "l:Released"}));
}

TEST_F(FlowTouchManagerTest, PressOverTheUiOrWhileDisabledReachesNobody) {
    JournalListener listener("l", journal_);
    manager_->AddEventListener(listener, 0);
    // Stands in for the interface: the top 100 pixels of the screen count as covered.
    input().SetPointerOverUIQuery([](engine::Vec2 screen) { return screen.y < 100; });
    input().InjectTouch(0, engine::TouchPhase::Began, {10, 10});
    Frame();
    input().InjectTouch(0, engine::TouchPhase::Ended, {10, 10});
    Frame();
    manager_->SetEnabled(false);
    // At y = 500 the press is clear of the covered strip, so only the disabled manager can explain
    // the silence.
    input().InjectTouch(0, engine::TouchPhase::Began, {10, 500});
    Frame();
    EXPECT_TRUE(journal_.empty());
}

// Both absent listeners had a higher priority and would have taken the press, so a leftover entry
// would show up in the journal and keep the last listener from being asked. One leaves through its
// destructor at the end of the block, the other through an explicit call.
TEST_F(FlowTouchManagerTest, RemovedOrDestroyedListenersAreNotCalled) {
    JournalListener kept("kept", journal_, false);
    manager_->AddEventListener(kept, 0);
    {
        JournalListener gone("gone", journal_);
        manager_->AddEventListener(gone, 5);
    }
    JournalListener removed("removed", journal_);
    manager_->AddEventListener(removed, 3);
    TouchManager::SafeRemoveEventListener(removed);
    input().InjectMouseButton(0, true, {10, 10});
    Frame();
    EXPECT_EQ(journal_, (std::vector<std::string>{"kept:Pressed"}));
}

}  // namespace
}  // namespace taptail
