/*
 * Turns linear progress into eased progress with a closed formula per curve and no stored state.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

}  // namespace

float Evaluate(Ease ease, float t) {
    // Clamping also turns NaN into 0, and pins the ends exactly.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InBack:
            // The bracket is negative while t is below 1.70158 / 2.70158, about 0.63, so the value
            // first dips under 0.
            return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        // InBack turned around, 1 - InBack(1 - t): t = 0.5 gives about 1.088, already past the
        // end.
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + u * u * ((kBackOvershoot + 1) * u + kBackOvershoot);
        }
    }
    return t;
}

}  // namespace engine
