#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/BodyInterpolation.h"

namespace {

using engine::Vec3;

// A body crossing the board at 1 unit a second, stepped every 0.02 s and
// drawn at 60 frames a second: frames fall between steps.
class RenderInterpolation : public ::testing::Test {
  protected:
    RenderInterpolation() : body_(engine_.scene().CreateObject("Mover")) {
        body_.AddComponent<engine::Rigidbody2D>().SetVelocity({1, 0});
        child_ = &engine_.scene().CreateObject("Look", &body_);
        child_->transform().SetLocalPosition({0, 0.1f, 0});
    }
    // Runs a frame and draws it: the drawn x of the body.
    float DrawnX() {
        engine_.Tick(1.0 / 60);
        interpolation_.Capture(engine_);
        return body_.transform().position().x + interpolation_.OffsetFor(body_).x;
    }
    engine::Engine engine_;
    engine::GameObject& body_;
    engine::GameObject* child_;
    engine::BodyInterpolation interpolation_;
};

TEST_F(RenderInterpolation, DrawsBetweenTheLastTwoStepsByTheFrameShare) {
    for (int frame = 0; frame < 30; ++frame) {
        const float drawn = DrawnX();
        const float current = body_.transform().position().x;
        const float previous = current - 0.02f;  // one step back
        if (frame == 0) continue;                // nothing to blend from yet
        const float expected = previous + (current - previous) * engine_.fixedStepAlpha();
        EXPECT_NEAR(drawn, expected, 1e-4) << "frame " << frame;
    }
}

TEST_F(RenderInterpolation, DrawnMotionAdvancesEveryFrameEvenWithoutAStep) {
    float last = DrawnX();
    for (int frame = 0; frame < 20; ++frame) {
        const float drawn = DrawnX();
        EXPECT_GT(drawn, last) << "frame " << frame;
        EXPECT_NEAR(drawn - last, 1.0f / 60, 0.004f);  // steady speed, not step-sized jerks
        last = drawn;
    }
}

TEST_F(RenderInterpolation, ChildrenFollowTheirBodyAndFarJumpsSnap) {
    for (int frame = 0; frame < 5; ++frame) DrawnX();
    EXPECT_EQ(interpolation_.OffsetFor(*child_), interpolation_.OffsetFor(body_));
    EXPECT_NE(interpolation_.OffsetFor(body_), Vec3{});

    body_.transform().SetPosition({2, 2, 0});  // a teleport
    engine_.Tick(1.0 / 60);
    interpolation_.Capture(engine_);
    EXPECT_EQ(interpolation_.OffsetFor(body_), Vec3{});

    auto& loose = engine_.scene().CreateObject("Loose");
    EXPECT_EQ(interpolation_.OffsetFor(loose), Vec3{});
}

}  // namespace
