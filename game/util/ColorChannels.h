#pragma once

#include "engine/math/Vector.h"

namespace taptail {

// Replacing a colour's three colour channels, or its alpha, keeping the rest.
struct ColorChannels {
    static constexpr engine::Color WithRGB(engine::Color color, float r, float g, float b) {
        return {r, g, b, color.a};
    }
    static constexpr engine::Color WithAlpha(engine::Color color, float a) {
        return {color.r, color.g, color.b, a};
    }
};

}  // namespace taptail
