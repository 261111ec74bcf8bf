/*
 * Lets a MoveAround demonstration run in a bare engine and compares the times and places of its
 * turns with fixed figures. The fixture wires plain objects into it as the head, the three body
 * pieces and the tapping hand. RunTo ticks frame by frame and fills turns_, while the taps are
 * read afterwards from the hand animator's trigger history, so a test has to run the engine before
 * it checks either record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/board/MoveAround.h"
#include "support/Frames.h"

namespace taptail {
namespace {

using testing::kFrame;

// The demonstration on its own, at the game's 60 frames per second.
class MoveAroundTest : public ::testing::Test {
  protected:
    MoveAroundTest() {
        engine::Scene& scene = engine_.scene();
        demo_ = &scene.CreateObject("MoveAround").AddComponent<MoveAround>();
        engine::Ref<engine::GameObject>* pieces[] = {&demo_->head, &demo_->than0, &demo_->than1,
                                                     &demo_->than2};
        for (auto* piece : pieces) *piece = &scene.CreateObject("Piece");
        engine::GameObject& hand = scene.CreateObject("Hand");
        auto controller = std::make_shared<engine::AnimatorController>();
        // No state or transition answers the tap trigger: the tests read the triggers that were
        // set, not a clip that plays.
        controller->states = {engine::AnimatorState::Looping("Idle", 1)};
        hand_ = &hand.AddComponent<engine::Animator>();
        hand_->SetController(controller);
        demo_->handTap = &hand;
    }

    // Runs to `seconds`, noting when each piece turned.
    void RunTo(double seconds) {
        const engine::Ref<engine::GameObject> pieces[] = {demo_->head, demo_->than0, demo_->than1,
                                                          demo_->than2};
        float last[4];
        for (int i = 0; i < 4; ++i) last[i] = pieces[i]->transform().rotationZ();
        // The target is a point on the engine's clock, not a duration. The 1e-9 absorbs rounding
        // in the summed frame times, which could otherwise cost one extra tick.
        while (engine_.time().time < seconds - 1e-9) {
            engine_.Tick(kFrame);
            for (int i = 0; i < 4; ++i) {
                const float now = pieces[i]->transform().rotationZ();
                // Each frame with a changed angle adds an entry, so a turn counts once only if it
                // is done within a single frame.
                if (now != last[i]) turns_[i].push_back(engine_.time().time);
                last[i] = now;
            }
        }
    }

    std::vector<double> HandTaps() const {
        std::vector<double> times;
        // Frame numbers become seconds here: frame 102 at 60 frames per second is 1.7 s.
        for (const auto& record : hand_->triggerHistory())
            if (record.name == MoveAround::kHandTap)
                times.push_back(static_cast<double>(record.frame) * kFrame);
        return times;
    }

    engine::Engine engine_;
    MoveAround* demo_ = nullptr;
    engine::Animator* hand_ = nullptr;
    // Indexed as in RunTo: 0 is the head, 1 to 3 are than0 to than2.
    std::vector<double> turns_[4];
};

TEST_F(MoveAroundTest, TheHandTapsAtTheStartAndJustBeforeEachTurnOfTheHead) {
    RunTo(12.5);
    // The gaps alternate between 3 s and 2 s, and four of them make one 10 s lap, from 1.7 to
    // 11.7.
    const std::vector<double> expected = {1.7, 4.7, 6.7, 9.7, 11.7};
    const std::vector<double> taps = HandTaps();
    ASSERT_EQ(taps.size(), expected.size());
    for (std::size_t i = 0; i < taps.size(); ++i) EXPECT_NEAR(taps[i], expected[i], 2 * kFrame);
}

TEST_F(MoveAroundTest, EachBodyPieceTurnsWhereTheHeadDidItsDelayLater) {
    RunTo(12.5);
    // At least four, not exactly: by 12.5 s the head may have begun a second lap while the last
    // piece, 1 s behind, has not.
    ASSERT_GE(turns_[0].size(), 4u);
    const double delays[] = {0.4, 0.7, 1.0};
    for (int piece = 1; piece < 4; ++piece) {
        ASSERT_GE(turns_[piece].size(), 4u) << "piece " << piece;
        for (std::size_t corner = 0; corner < 4; ++corner)
            EXPECT_NEAR(turns_[piece][corner] - turns_[0][corner], delays[piece - 1], 2 * kFrame)
                << "piece " << piece << " corner " << corner;
    }
}

TEST_F(MoveAroundTest, ALapBringsAPieceBackToTheTopOfItsFirstLegFacingUp) {
    // The last piece starts 1 s late: its first leg ends at 3 s and its first
    // lap 10 s later. Just before then it is back at the rectangle's corner.
    const engine::Vec3 start = demo_->than2->transform().position();
    // Ticking stops at frame 779, about 12.983 s, one frame before the corner at 13 s.
    RunTo(12.98);
    const engine::Vec3 end = demo_->than2->transform().position();
    EXPECT_NEAR(end.x, start.x, 1e-3);
    EXPECT_NEAR(end.y, start.y + demo_->top.y, 0.03);
    // A fifth turn would mean that the run had passed the corner.
    EXPECT_EQ(turns_[3].size(), 4u);
    // Adding 360 before fmod makes a full turn either way, -360 or 360, come out as 0.
    EXPECT_NEAR(std::fmod(demo_->than2->transform().rotationZ() + 360, 360), 0, 1e-3);
}

}  // namespace
}  // namespace taptail
