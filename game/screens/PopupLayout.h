#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace taptail {

// The shared look of the popups, built in code: a popup's root covers the
// screen and holds "BG" (the dimming image), "Popup" (the panel) and "Title"
// (a ribbon with the title label over the panel's top edge), the three
// parts PopupAnim moves. The dimming covers the screen whatever rectangle
// the popup is placed in. Positions are canvas reference units from the
// parent's centre, y up.
class PopupLayout {
  public:
    PopupLayout() = delete;

    static inline const std::string kDimSprite = "UI/Popup/Dim";
    // The dim cover: wide and tall enough for any screen shape.
    static constexpr engine::Vec2 kDimSize{2160, 3840};
    static inline const std::string kPanelSprite = "UI/Popup/Panel";
    static inline const std::string kButtonSprite = "UI/Popup/Button";
    static inline const std::string kCloseSprite = "UI/Popup/CloseButton";
    static inline const std::string kTitleSprite = "UI/Popup/TitleRibbon";
    // The label under "Title" that popups write their title into.
    static inline const std::string kTitleLabel = "TitleText";

    static constexpr float kTitleFontSize = 60;
    static constexpr float kBodyFontSize = 52;
    static constexpr float kButtonFontSize = 56;

    // Makes root the full-screen popup with its three parts and returns the
    // panel, to which the popup adds its contents.
    static engine::GameObject& Frame(engine::GameObject& root, engine::Vec2 panelSize,
                                     const std::string& title);
    // Frame for a popup kept in the scene over the map or a level: tagged
    // "MenuPopup", so the level start popup stays closed while it shows.
    static engine::GameObject& MenuFrame(engine::GameObject& root, engine::Vec2 panelSize,
                                         const std::string& title);
    // The title label made by Frame.
    static engine::Text* TitleLabel(engine::GameObject& root);

    // An element with a centred rectangle under parent.
    static engine::GameObject& Element(engine::GameObject& parent, const std::string& name,
                                       engine::Vec2 position, engine::Vec2 size);
    // Dark ink for the light panel.
    static engine::Text& Label(engine::GameObject& parent, const std::string& name,
                               engine::Vec2 position, engine::Vec2 size, float fontSize,
                               const std::string& text = "");
    static engine::Image& Picture(engine::GameObject& parent, const std::string& name,
                                  const std::string& sprite, engine::Vec2 position,
                                  engine::Vec2 size);
    // A picture that takes clicks.
    static engine::Button& PictureButton(engine::GameObject& parent, const std::string& name,
                                         const std::string& sprite, engine::Vec2 position,
                                         engine::Vec2 size);
    // A button with the button picture and a centred white caption.
    static engine::Button& TextButton(engine::GameObject& parent, const std::string& name,
                                      const std::string& caption, engine::Vec2 position,
                                      engine::Vec2 size);
    // A round close button at the panel's top-right corner, under the title.
    static engine::Button& CloseButton(engine::GameObject& panel, engine::Vec2 panelSize);

    // Runs the controller's action on a click; a click that outlives the
    // controller does nothing.
    template <class Controller, class Action>
    static engine::Button& Wire(engine::Button& button, Controller& controller, Action action) {
        button.AddListener([target = engine::Ref<Controller>(&controller), action] {
            if (target) (target.Get()->*action)();
        });
        return button;
    }
};

}  // namespace taptail
