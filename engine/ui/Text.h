#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

// A text label of the user interface; game code finds it by its object's
// name and writes numbers and messages into it.
class Text : public Component {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);

    Color color = Color::White();

  private:
    std::string text_;
};

}  // namespace engine
