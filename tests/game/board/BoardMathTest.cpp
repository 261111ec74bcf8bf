#include <gtest/gtest.h>

#include "game/board/BoardMath.h"

namespace taptail {
namespace {

using engine::Vec3;

// A star rising from below the origin to above it goes through both
// degenerate cases of the spherical interpolation: opposite directions at
// first, nearly parallel ones at the end. It must still arrive exactly.
TEST(BoardMath, RepeatedSlerpTowardATargetArrives) {
    struct Case {
        Vec3 from, to;
    };
    const Case cases[] = {{{0, -0.45f, 0}, {0, 0.55f, 0}},
                          {{0.3f, 0.4f, 0}, {0.3f, 1.4f, 0}},
                          {{-1, 0, 0}, {1, 0, 0}}};
    for (const Case& c : cases) {
        Vec3 position = c.from;
        float ratio = 0;
        int frames = 0;
        while (!BoardMath::Approximately(position, c.to) && frames < 1000) {
            ratio += 0.01f;
            position = BoardMath::Slerp(position, c.to, BoardMath::SmoothStep(0, 1, ratio));
            ++frames;
        }
        EXPECT_LT(frames, 1000) << c.from.y << " to " << c.to.y;
    }
}

TEST(BoardMath, SlerpEndsExactlyOnItsTarget) {
    const Vec3 target{0.2f, 0.55f, 0};
    EXPECT_EQ(BoardMath::Slerp({0.2000001f, 0.5499f, 0}, target, 1), target);
    const Vec3 halfway = BoardMath::Slerp({1, 0, 0}, {0, 1, 0}, 0.5f);
    EXPECT_NEAR(halfway.x, 0.70710677f, 1e-6);
    EXPECT_NEAR(halfway.y, 0.70710677f, 1e-6);
}

}  // namespace
}  // namespace taptail
