#pragma once

#include "engine/math/Vector.h"

namespace taptail {

// The game's portrait screen fitted whole into a window of another shape:
// one uniform scale, centred, with bars on the spare sides. The drawing
// does the same fit, so a point converted here lands where it is drawn.
class Letterbox {
  public:
    // screen: the game's screen in its own pixels (540 x 960); output: the
    // drawable area in physical pixels. Empty sizes fit as an identity.
    static Letterbox Fit(engine::Vec2 screen, engine::Vec2 output);

    // An output pixel to a screen pixel. Points on the bars are pulled to
    // the nearest screen edge, so a tap anywhere in the window counts.
    engine::Vec2 ToScreen(engine::Vec2 output) const;

    float scale() const { return scale_; }
    engine::Vec2 offset() const { return offset_; }

  private:
    engine::Vec2 screen_;
    float scale_ = 1;
    engine::Vec2 offset_;
};

}  // namespace taptail
