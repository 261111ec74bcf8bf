/*
 * Turns the main camera's pixel size into one scale between reference units and screen pixels, and
 * maps pointer positions through it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace engine {

float Canvas::ScaleFactor(Vec2 screen, Vec2 reference, float matchWidthOrHeight) {
    // Keeps the logarithms finite and gives callers a non-zero scale to divide by.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // Blending logarithms lets opposite ratios cancel: double width and half height at match 0.5
    // give 1 + (-1 - 1) * 0.5 = 0, a scale of 1.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vec2 Canvas::ScreenSizeOf(const Engine& engine) {
    const Camera* camera = engine.mainCamera();
    if (!camera) return kDefaultScreen;
    return {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())};
}

Vec2 Canvas::screenSize() const {
    return ScreenSizeOf(engine());
}

float Canvas::scaleFactor() const {
    return ScaleFactor(screenSize(), referenceResolution, matchWidthOrHeight);
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    const float scale = scaleFactor();
    return {screen.x / scale, (screenSize().y - screen.y) / scale};
}

}  // namespace engine
