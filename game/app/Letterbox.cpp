/*
 * Works the fit out once as a scale and an offset in output pixels, then inverts it for points.
 */
#include "game/app/Letterbox.h"

#include <algorithm>

namespace taptail {

Letterbox Letterbox::Fit(engine::Vec2 screen, engine::Vec2 output) {
    Letterbox box;
    box.screen_ = screen;
    if (screen.x <= 0 || screen.y <= 0 || output.x <= 0 || output.y <= 0) return box;
    // The tighter axis decides: 540 x 960 into 1080 x 1080 gives min(2, 1.125) = 1.125, with bars
    // 236.25 wide.
    box.scale_ = std::min(output.x / screen.x, output.y / screen.y);
    box.offset_ = (output - screen * box.scale_) / 2;
    return box;
}

engine::Vec2 Letterbox::ToScreen(engine::Vec2 output) const {
    const engine::Vec2 point = (output - offset_) / scale_;
    // std::clamp needs an upper bound no lower than the lower one, so an empty screen skips it.
    if (screen_.x <= 0 || screen_.y <= 0) return point;
    return {std::clamp(point.x, 0.0f, screen_.x), std::clamp(point.y, 0.0f, screen_.y)};
}

}  // namespace taptail
