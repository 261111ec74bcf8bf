#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
class GameObject;
class Sequence;
class Image;
class Text;
}  // namespace engine

namespace taptail {

// A hint panel of the tutorials: "BG" (a dimming image over the whole
// screen), a card with the hint's words in "Text", and the buttons that
// dismiss it (none for a panel that a tap anywhere dismisses). The panel
// only animates; the script that owns it decides when it shows and what its
// buttons do. Tweens run in game time, which the board's clocks never stop.
class TutorialPanel : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;

    // Where the card sits on the portrait screen.
    enum class Place { Bottom = 0, Top = 1, Middle = 2 };

    struct Layout {
        // The panel's object name.
        std::string name;
        std::string words;
        // (object name, caption) of each button.
        std::vector<std::pair<std::string, std::string>> buttons;
        Place place = Place::Bottom;
    };

    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kButtonDelay = 0.5f;
    static constexpr float kSlideStagger = 0.2f;

    engine::Ref<engine::Image> bg;
    // Drawn over the dimming and under the card: highlights and arrows.
    engine::Ref<engine::GameObject> overlay;
    engine::Ref<engine::Text> text;
    std::vector<engine::Ref<engine::Button>> buttons;

    // Builds a hidden panel under the canvas.
    static TutorialPanel& Build(engine::GameObject& canvas, const Layout& layout);

    bool isShown() const;
    // Shows the panel with everything see-through, then fades the dimming to
    // bgAlpha and the words in; the buttons fade in from kButtonDelay on, one
    // after another stagger seconds apart.
    void Show(float bgAlpha, float buttonStagger = 0);
    // The dismissing sequence: the words, then each button kSlideStagger
    // later, slide `slide` world units sideways with in-back easing; then
    // the dimming fades out. `done` runs when it completes, before the panel
    // hides.
    void Dismiss(float slide, Callback done);
    // Puts the parts back where they were, see-through, so the panel can be
    // shown again.
    void Restore();
    // The first button grows and shrinks for ever, starting after `delay`
    // seconds of real time.
    void PulseButton(float delay);
    // Extra images faded together with the dimming (a tap hint drawn over it).
    std::vector<engine::Ref<engine::Image>> fadeWithBackground;

    // The names of the panels shown since the program started, in order;
    // the run journal reads them.
    static const std::vector<std::string>& ShownPanels() { return shown_; }

    // Canvas units per world unit for the current main camera: slides are
    // given in world units, the panel lives on the canvas.
    float CanvasUnitsPerWorldUnit() const;

  private:
    void Slide(engine::GameObject& part, float by, float delay, engine::Sequence& sequence);

    static inline std::vector<std::string> shown_;
    std::vector<engine::Vec2> restPositions_;
};

}  // namespace taptail
