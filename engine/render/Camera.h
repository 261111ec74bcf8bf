#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

// An orthographic 2D camera. Its object's position is the centre of the
// view; the view is 2 x orthographicSize world units high and aspect times
// that wide. Screen points are pixels of the target it renders to, with the
// origin at the top-left corner and y pointing down; world y points up. The
// camera does not rotate: its object's rotation is ignored.
class Camera : public Component {
  public:
    // Half the view's height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight);

    // Width over height of the render target.
    float aspect() const {
        return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_);
    }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    void SetPixelSize(int width, int height);

    // The world point under a screen pixel, on the board plane (z = 0).
    Vec3 ScreenToWorldPoint(Vec2 pixels) const;
    // The screen pixel showing a world point (its z is ignored).
    Vec2 WorldToScreenPoint(Vec3 world) const;

  private:
    float WorldUnitsPerPixel() const;

    float orthographicSize_ = 5;
    int pixelWidth_ = 540;
    int pixelHeight_ = 960;
};

}  // namespace engine
