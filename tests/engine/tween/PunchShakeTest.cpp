/*
 * Checks punch and shake animations, both through the tween manager on a real object and directly
 * on the functions that compute their curves. The fixture tests step frames of 1/60 s, record the
 * widest swing, and require the object to finish exactly where it began. The direct tests pin down
 * the punch wave's values and the shake path's length, fading and repeatability.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/random/Random.h"
#include "engine/tween/PunchTrack.h"
#include "engine/tween/ShakeTrack.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using engine::PunchTrack;
using engine::Vec3;

// The direct tests below use other suite names because GoogleTest does not allow TEST and TEST_F
// to share one.
class TweenPunchShake : public tween_test::TweenFixture {};

TEST_F(TweenPunchShake, PunchesSwingAroundTheStartAndEndExactlyOnIt) {
    struct Case {
        int vibrato;
        float elasticity;
    };
    // The last row goes outside the usual ranges on purpose, with a negative vibrato and an
    // elasticity above 1; it must still swing and return.
    const Case cases[] = {{0, 0}, {0, 1}, {3, 0.5f}, {10, 1}, {-4, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "vibrato " << c.vibrato << " elasticity " << c.elasticity);
        // Each case starts from these same values, which are also the exact values it has to end
        // on.
        box.transform().SetLocalScale({0.3f, 0.3f, 0.3f});
        box.transform().SetLocalPosition({0.7f, -0.2f, 0});
        tweens.PunchScale(box, {0.5f, 0.5f, 0.5f}, 0.5f, c.vibrato, c.elasticity);
        tweens.PunchPosition(box, {1, 0, 0}, 0.5f, c.vibrato, c.elasticity);
        float peak = 0;
        // 31 frames make about 0.517 s, just past the 0.5 s duration.
        for (int i = 0; i < 31; ++i) {  // frames of 1/60 s: the last one passes the end
            Step(1.0f / 60);
            peak = std::max(peak, std::fabs(box.transform().localPosition().x - 0.7f));
        }
        EXPECT_GT(peak, 0.3f);
        EXPECT_EQ(box.transform().localScale(), Vec3(0.3f, 0.3f, 0.3f));
        EXPECT_EQ(box.transform().localPosition(), Vec3(0.7f, -0.2f, 0));
    }
}

TEST(TweenPunchWave, VibratoZeroIsOneOutAndBackAndElasticityLimitsTheBackSwings) {
    // One smooth half-swing, out along the punch only.
    EXPECT_NEAR(PunchTrack::Wave(0.5f, 0, 0), 1, 1e-6f);
    // Elasticity is 1 here, yet with vibrato 0 there is no back swing for it to scale, so the wave
    // must not go negative.
    for (float p = 0; p <= 1; p += 0.05f) EXPECT_GE(PunchTrack::Wave(p, 0, 1), 0) << p;
    // With vibrato 1 the second half-swing goes back past the start, scaled by elasticity.
    EXPECT_NEAR(PunchTrack::Wave(0.75f, 1, 1), -0.5f, 1e-6f);
    // Half the elasticity halves the back swing from -0.5 to -0.25, and zero removes it.
    EXPECT_NEAR(PunchTrack::Wave(0.75f, 1, 0.5f), -0.25f, 1e-6f);
    EXPECT_EQ(PunchTrack::Wave(0.75f, 1, 0), 0.0f);
}

TEST_F(TweenPunchShake, ShakesStayWithinTheirStrengthAlongTheirAxesAndEndAtTheStart) {
    box.transform().SetLocalPosition({2, 3, 0});
    tweens.ShakePosition(box, 0.5f, {0.1f, 0, 0}, 10, 90);  // along x only
    float widest = 0;
    for (int i = 0; i < 31; ++i) {
        Step(1.0f / 60);
        const Vec3 p = box.transform().localPosition();
        EXPECT_EQ(p.y, 3.0f);
        EXPECT_EQ(p.z, 0.0f);
        widest = std::max(widest, std::fabs(p.x - 2));
    }
    // The lower bound proves that the box really shook, since one standing still would pass the
    // other checks.
    EXPECT_GT(widest, 0.02f);
    EXPECT_LE(widest, 0.1f + 1e-6f);
    EXPECT_EQ(box.transform().localPosition(), Vec3(2, 3, 0));
}

TEST(TweenShakePath, IsTheSameForTheSameSeedAndFadesOut) {
    // Two generators with equal seeds stand in for two runs; a single one would have moved on
    // before the second path.
    engine::Random a(7), b(7);
    const auto first = engine::ShakeTrack::MakePath(a, 0.5f, {0.2f, 0.2f, 0}, 10, 90, true);
    const auto again = engine::ShakeTrack::MakePath(b, 0.5f, {0.2f, 0.2f, 0}, 10, 90, true);
    ASSERT_EQ(first.size(), 5u);  // 10 shakes a second for half a second
    EXPECT_EQ(first, again);
    // The limit shrinks with the index: for five points it is 0.2, 0.16, 0.12, 0.08 and 0.04. The
    // fixed 5 relies on the size asserted above.
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_LE(first[i].Length(), 0.2f * static_cast<float>(5 - i) / 5 + 1e-6f);
    // Even a zero vibrato shakes once rather than standing still.
    EXPECT_EQ(engine::ShakeTrack::MakePath(a, 0.5f, {1, 1, 0}, 0, 90, true).size(), 1u);
}

}  // namespace
