#pragma once

namespace engine {
class Image;
}

namespace taptail {

// Colour channel changes on a UI image.
class ImageHelper {
  public:
    static void SetRGB(engine::Image& image, float r, float g, float b);
    static void SetAlpha(engine::Image& image, float a);
};

}  // namespace taptail
