/*
 * Evaluates easing curves at their ends, at their midpoint and outside their range, using one
 * table row per curve.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

struct EaseCase {
    Ease ease;
    const char* name;
    float midpoint;
};

// Midpoints follow from the formulas: OutQuad gives 1 - 0.5 * 0.5 = 0.75, InSine gives 1 - cos(45
// degrees) = 0.2929, and OutBack mirrors InBack as 1 + 0.0877.
constexpr EaseCase kEases[] = {
    {Ease::Linear, "Linear", 0.5f},          {Ease::InSine, "InSine", 0.29289322f},
    {Ease::OutSine, "OutSine", 0.70710677f}, {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InBack, "InBack", -0.0876975f},   // dips below the start
    {Ease::OutBack, "OutBack", 1.0876975f},  // overshoots the end
};

TEST(TweenEase, EndsAreExactAndMidpointsFollowTheCurves) {
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::Evaluate(c.ease, 0), 0.0f);
        // Exact equality is meant: a tween that finishes must land on its target without a
        // rounding error.
        EXPECT_EQ(engine::Evaluate(c.ease, 1), 1.0f);
        EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.midpoint, 1e-6f);
        // Outside [0, 1] and NaN clamp to the ends instead of extrapolating.
        EXPECT_EQ(engine::Evaluate(c.ease, -2), 0.0f);
        EXPECT_EQ(engine::Evaluate(c.ease, 3), 1.0f);
        EXPECT_EQ(engine::Evaluate(c.ease, std::nanf("")), 0.0f);
    }
}

}  // namespace
