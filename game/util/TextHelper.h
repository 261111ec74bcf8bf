#pragma once

namespace engine {
class Text;
}

namespace taptail {

// Colour channel changes on a UI text.
class TextHelper {
  public:
    static void SetRGB(engine::Text& text, float r, float g, float b);
    static void SetAlpha(engine::Text& text, float a);
};

}  // namespace taptail
