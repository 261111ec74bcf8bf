#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace engine {

// A text label of the user interface; game code finds it by its object's
// name and writes numbers and messages into it. With a RectTransform the
// line sits in the element's rectangle, vertically centred and aligned
// across it; without one it is centred on its object's world position.
// A wrapped label in a rectangle breaks into lines that fit its width (at
// spaces and at "\n"), and the lines are centred vertically as a block.
class Text : public Component {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);

    Color color = Color::White();
    bool enabled = true;
    // Line height in reference units of the canvas.
    float fontSize = 48;
    TextAlign alignment = TextAlign::Center;
    // One line unless asked: scores and captions never move to a second line.
    bool wrap = false;
    // Distance between wrapped lines, in font sizes.
    static constexpr float kLineSpacing = 1.2f;
    // Labels let taps through unless asked, so a score over the board never
    // swallows a turn.
    bool raycastTarget = false;

  private:
    std::string text_;
};

}  // namespace engine
