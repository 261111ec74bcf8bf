/*
 * Converts between target pixels and world points through one scale, the world units per pixel,
 * taken from the view height and used on both axes. The setters keep that scale finite and above
 * zero by logging a bad value and keeping the old one.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"

namespace engine {

// The comparison is negated so that NaN, which fails every comparison, is refused as well.
void Camera::SetOrthographicSize(float halfHeight) {
    // A zero or negative view would make every conversion divide by zero.
    if (!(halfHeight > 0) || !std::isfinite(halfHeight)) {
        Log::Error("Camera: orthographic size must be positive, got " + std::to_string(halfHeight));
        return;
    }
    orthographicSize_ = halfHeight;
}

void Camera::SetPixelSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Camera: pixel size must be positive, got " + std::to_string(width) + "x" +
                   std::to_string(height));
        return;
    }
    pixelWidth_ = width;
    pixelHeight_ = height;
}

float Camera::WorldUnitsPerPixel() const {
    return 2 * orthographicSize_ / static_cast<float>(pixelHeight_);
}

// With the default 540x960 target, size 5 and the camera at the origin, one pixel is 10/960 units,
// so pixel (540, 0) maps to (2.8125, 5).
Vec3 Camera::ScreenToWorldPoint(Vec2 pixels) const {
    const Vec3 centre = transform().position();
    const float unit = WorldUnitsPerPixel();
    return {centre.x + (pixels.x - pixelWidth_ * 0.5f) * unit,
            centre.y + (pixelHeight_ * 0.5f - pixels.y) * unit, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 centre = transform().position();
    const float unit = WorldUnitsPerPixel();
    return {pixelWidth_ * 0.5f + (world.x - centre.x) / unit,
            pixelHeight_ * 0.5f - (world.y - centre.y) / unit};
}

}  // namespace engine
