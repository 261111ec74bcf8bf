#pragma once

namespace engine {

// Easing curves: how a tween's progress in time maps to progress in value.
// The back curves overshoot their ends by the customary 1.70158.
enum class Ease { Linear, InSine, OutSine, OutQuad, InBack, OutBack };

// Eased progress for t in [0, 1] (clamped); exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
