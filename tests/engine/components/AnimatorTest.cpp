/*
 * Checks the animator's state machine: how triggers and bools move it between states, when states
 * end and who is told. The fixture gives an animator a small controller and records the states
 * that end, and the tests set parameters, run frames and read the current state and its normalized
 * time. Parameters are acted on in the next frame, while Play switches at once. A transition is
 * taken before the frame's time is added, so a state entered in a frame already has that frame
 * behind it. The last tests use an animator without a controller and one with a broken controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Animator;
using engine::AnimatorController;
using State = engine::AnimatorState;
using Transition = engine::AnimatorTransition;

// Frames of 1/8 s add up exactly in floats.
constexpr double kAnimatorFrame = 0.125;

// Eat returns to Idle by itself, while Died and Blink name no next state and hold. Blink has no
// transition leading to it, so a test has to call Play to reach it.
std::shared_ptr<const AnimatorController> HeadController() {
    auto c = std::make_shared<AnimatorController>();
    c->states = {
        State::Looping("Idle", 1),
        State::Once("Eat", 0.5f, "Idle"),
        State::Looping("SeeFood", 1),
        State::Once("Died", 0.25f),
        State::Once("Blink", 0.5f, {}, {"Snake/Skin0/eye0", "Snake/Skin0/eye1"}),
    };
    c->defaultState = "Idle";
    // Transitions from any state also apply to the state they enter, so a second trigger can
    // restart Eat. The two bool transitions name their source, which keeps a steady bool from
    // re-entering SeeFood.
    c->transitions = {
        Transition::OnTrigger(engine::kAnyState, "Eat", "SnakeEatFood"),
        Transition::OnTrigger(engine::kAnyState, "Died", "SnakeDied"),
        Transition::OnTrigger("Died", "Idle", "SnakeReset"),
        Transition::OnBool("Idle", "SeeFood", "SnakeSeeFood", true),
        Transition::OnBool("SeeFood", "Idle", "SnakeSeeFood", false),
    };
    return c;
}

class ComponentsAnimator : public ::testing::Test {
  protected:
    ComponentsAnimator() : animator(e.scene().CreateObject("SnakeHead").AddComponent<Animator>()) {
        // The default state is current from here on, before a frame has run.
        animator.SetController(HeadController());
        animator.AddStateEndListener([this](const std::string& state) { ended.push_back(state); });
    }

    void Frames(int n) { e.RunFrames(n, kAnimatorFrame); }

    // Has to stay above the animator: members are initialised in declaration order, and the
    // animator is created inside this engine's scene.
    engine::Engine e;
    Animator& animator;
    std::vector<std::string> ended;
};

TEST_F(ComponentsAnimator, TransitionConsumesItsTrigger) {
    EXPECT_EQ(animator.currentStateName(), "Idle");
    animator.SetTrigger("SnakeEatFood");
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Eat");
    EXPECT_FALSE(animator.IsTriggerSet("SnakeEatFood"));
    // One frame of 0.125 s in the 0.5 s state gives 0.25, so the frame that took the transition
    // counts towards Eat.
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.25f);
}

TEST_F(ComponentsAnimator, TriggerWaitsForATransitionThatUsesIt) {
    animator.SetTrigger("SnakeReset");  // only leaves Died
    Frames(3);
    EXPECT_TRUE(animator.IsTriggerSet("SnakeReset"));
    EXPECT_EQ(animator.currentStateName(), "Idle");

    animator.SetTrigger("SnakeDied");
    // Enters Died and goes no further, although SnakeReset is already set: one transition is taken
    // per frame.
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Died");
    Frames(1);  // the waiting trigger fires from Died
    EXPECT_EQ(animator.currentStateName(), "Idle");
    EXPECT_FALSE(animator.IsTriggerSet("SnakeReset"));

    animator.SetTrigger("SnakeReset");
    // Setting and resetting between two frames leaves nothing for the next frame to act on.
    animator.ResetTrigger("SnakeReset");
    EXPECT_FALSE(animator.IsTriggerSet("SnakeReset"));
}

TEST_F(ComponentsAnimator, HistoryRecordsEveryTriggerWithItsFrame) {
    Frames(2);
    animator.SetTrigger("SnakeEatFood");
    Frames(1);
    animator.SetTrigger("SnakeDied");
    // A record holds the number of frames already run when the trigger was set, so the first one,
    // set after two frames, carries 2.
    const std::vector<Animator::TriggerRecord> expected{{"SnakeEatFood", 2}, {"SnakeDied", 3}};
    EXPECT_EQ(std::vector(animator.triggerHistory().begin(), animator.triggerHistory().end()),
              expected);
}

TEST_F(ComponentsAnimator, BoolHoldsItsStateWithoutRestartingIt) {
    animator.SetBool("SnakeSeeFood", true);
    EXPECT_TRUE(animator.GetBool("SnakeSeeFood"));
    Frames(3);
    EXPECT_EQ(animator.currentStateName(), "SeeFood");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.375f);  // entered once, 3 frames ago
    animator.SetBool("SnakeSeeFood", false);
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    // Reading a name that was never set gives false.
    EXPECT_FALSE(animator.GetBool("NeverSet"));
}

TEST_F(ComponentsAnimator, TriggerFromAnyStateReplaysTheCurrentState) {
    animator.SetTrigger("SnakeEatFood");
    Frames(2);
    // Set at 0.25 s into Eat. The replay begins again at 0 and adds one frame, giving 0.25
    // normalized where carrying on would give 0.75.
    animator.SetTrigger("SnakeEatFood");
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Eat");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.25f);
    // A state cut short by its own replay has not ended, so listeners hear nothing.
    EXPECT_TRUE(ended.empty());
}

TEST_F(ComponentsAnimator, EndingStateTellsListenersOnceAndMovesOn) {
    animator.SetTrigger("SnakeEatFood");
    Frames(3);
    EXPECT_TRUE(ended.empty());
    Frames(1);  // 0.5 s in Eat
    EXPECT_EQ(ended, std::vector<std::string>{"Eat"});
    EXPECT_EQ(animator.currentStateName(), "Idle");

    animator.SetTrigger("SnakeDied");
    // Died lasts 0.25 s, or two frames; the four further frames must not report its end again or
    // push the time beyond 1.
    Frames(6);
    EXPECT_EQ(ended, (std::vector<std::string>{"Eat", "Died"}));
    EXPECT_EQ(animator.currentStateName(), "Died");  // no next state: it holds
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 1);
}

TEST_F(ComponentsAnimator, LoopingStateNeverEndsAndCountsItsLoops) {
    Frames(20);  // 2.5 s of the 1 s Idle loop
    EXPECT_TRUE(ended.empty());
    // The normalized time of a loop keeps growing instead of wrapping: two full loops and a half.
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 2.5f);
}

TEST_F(ComponentsAnimator, ListenerMayRedirectTheMachine) {
    animator.AddStateEndListener([this](const std::string& state) {
        // Runs while Eat is ending. The state chosen here has to win over Idle, Eat's own next
        // state, and it starts at 0.
        if (state == "Eat") animator.Play("Died");
    });
    animator.SetTrigger("SnakeEatFood");
    Frames(4);
    EXPECT_EQ(animator.currentStateName(), "Died");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0);
}

TEST_F(ComponentsAnimator, RemovedListenerHearsNothing) {
    std::vector<std::string> heard;
    const int id = animator.AddStateEndListener([&](const std::string& s) { heard.push_back(s); });
    // Removal goes by the id that was returned, so the fixture's own listener still hears Died
    // end.
    animator.RemoveStateEndListener(id);
    animator.Play("Died");
    Frames(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(ended, std::vector<std::string>{"Died"});
}

TEST_F(ComponentsAnimator, CurrentStateLengthAndSpeed) {
    EXPECT_FLOAT_EQ(animator.CurrentStateLength(), 1);
    animator.Play("Eat");
    EXPECT_FLOAT_EQ(animator.CurrentStateLength(), 0.5f);
    animator.speed = 2;
    // Two frames of 0.125 s at double speed make 0.5 s, the full length of Eat, which then passes
    // to Idle at time 0.
    Frames(2);
    EXPECT_EQ(ended, std::vector<std::string>{"Eat"});
    animator.speed = -1;  // never rewinds
    Frames(2);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0);
}

TEST_F(ComponentsAnimator, DisabledAnimatorHoldsStill) {
    animator.SetEnabled(false);
    animator.SetTrigger("SnakeEatFood");
    Frames(3);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0);
    // A disabled animator still accepts triggers and keeps them, unlike one whose object is
    // switched off.
    EXPECT_TRUE(animator.IsTriggerSet("SnakeEatFood"));
}

TEST_F(ComponentsAnimator, SwitchedOffObjectStartsOverAndForgetsTriggers) {
    animator.SetBool("Shield", true);
    animator.Play("Died");
    animator.SetTrigger("SnakeReset");
    animator.gameObject().SetActive(false);
    animator.gameObject().SetActive(true);
    // No frame has run, so Idle comes from the restart and not from the SnakeReset transition.
    // Bools outlast the restart, triggers don't.
    EXPECT_EQ(animator.currentStateName(), "Idle");
    EXPECT_FALSE(animator.IsTriggerSet("SnakeReset"));
    EXPECT_TRUE(animator.GetBool("Shield"));
}

TEST_F(ComponentsAnimator, StateFramesDriveTheSprite) {
    auto& renderer = animator.gameObject().AddComponent<engine::SpriteRenderer>();
    animator.Play("Blink");
    // Play shows the first picture at once. Two pictures share 0.5 s, so the second one is due
    // after 0.25 s, which is two frames.
    EXPECT_EQ(renderer.sprite, "Snake/Skin0/eye0");
    Frames(2);
    EXPECT_EQ(renderer.sprite, "Snake/Skin0/eye1");
    Frames(2);  // ended: holds the last frame
    EXPECT_EQ(renderer.sprite, "Snake/Skin0/eye1");
}

TEST(ComponentsAnimatorWithoutController, RemembersParametersOnly) {
    engine::Engine e;
    auto& animator = e.scene().CreateObject("Hand").AddComponent<Animator>();
    engine::LogCapture log;
    animator.SetTrigger("HandTap");
    animator.SetBool("Visible", true);
    animator.Play("Tap");
    e.RunFrames(2, kAnimatorFrame);
    // With no transition to use it, the trigger stays set through both frames.
    EXPECT_TRUE(animator.IsTriggerSet("HandTap"));
    EXPECT_TRUE(animator.GetBool("Visible"));
    EXPECT_EQ(animator.currentStateName(), "");
    EXPECT_EQ(animator.CurrentStateLength(), 0);
    EXPECT_TRUE(log.ContainsError("Animator on 'Hand': no state 'Tap'"));
}

TEST(ComponentsAnimatorWithoutController, BrokenControllerIsReportedAndSkipped) {
    engine::Engine e;
    auto& animator = e.scene().CreateObject("Cover").AddComponent<Animator>();
    auto c = std::make_shared<AnimatorController>();
    // Length -1 and the missing next state are two separate faults in one state, and both have to
    // be reported.
    c->states = {State::Once("Closed", -1, "Gone")};
    c->transitions = {Transition::OnTrigger(engine::kAnyState, "Open", "DestroyCover")};
    engine::LogCapture log;
    animator.SetController(c);
    EXPECT_TRUE(log.ContainsError("AnimatorController: state 'Closed' has an unusable length"));
    EXPECT_TRUE(
        log.ContainsError("AnimatorController: state 'Closed' ends into missing state 'Gone'"));
    EXPECT_TRUE(log.ContainsError(
        "AnimatorController: transition on 'DestroyCover' enters missing state 'Open'"));
    // The only transition enters a missing state, so firing it must leave the machine where it is.
    // Closed is current although no default state was named.
    animator.SetTrigger("DestroyCover");
    e.RunFrames(2, kAnimatorFrame);
    EXPECT_EQ(animator.currentStateName(), "Closed");
    // The unusable length reads as 0, not as -1.
    EXPECT_EQ(animator.CurrentStateLength(), 0);
}

}  // namespace
