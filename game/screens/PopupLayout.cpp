/*
 * Builds popups from code as scene objects carrying rectangles, images, labels and buttons.
 * Element makes the bare rectangle, Label and Picture each put one component on it, and the two
 * button makers stack on those, so a change to Element reaches all of them. Frame lays out the
 * screen cover, the panel and the title ribbon under a root, and MenuFrame tags the result.
 * Nothing is kept between calls: what was built lives in the scene, and callers carry on through
 * the returned reference.
 */
#include "game/screens/PopupLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/PopupManager.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

constexpr engine::Color kDimColor{0, 0, 0, 0.7f};
constexpr engine::Color kInkColor{0.23f, 0.16f, 0.36f, 1};
// Wide enough for the longest titles ("Insufficient Scoin", "Level Complete").
constexpr engine::Vec2 kTitleSize{780, 150};
// Twice the reference screen, centred: enough for any aspect and placement.
constexpr float kCloseSize = 120;

}  // namespace

engine::GameObject& PopupLayout::Frame(engine::GameObject& root, engine::Vec2 panelSize,
                                       const std::string& title) {
    auto& whole = SceneObjectHelper::GetOrAddComponent<engine::RectTransform>(root);
    whole.SetAnchors({0, 0}, {1, 1});
    // With the anchors on the parent's corners this is a margin added to the parent's size, so
    // zero makes the root exactly as large as its parent.
    whole.sizeDelta = {0, 0};

    // Cover, panel, ribbon: later siblings draw over earlier ones, so another order would dim the
    // panel or hide half of the title. Each call adds a new set of the three, so a root is framed
    // once.
    auto& dim = Element(root, "BG", {0, 0}, kDimSize).AddComponent<engine::Image>();
    dim.sprite = kDimSprite;
    dim.color = kDimColor;

    engine::GameObject& panel = Element(root, "Popup", {0, 0}, panelSize);
    panel.AddComponent<engine::Image>().sprite = kPanelSprite;

    // Centres the ribbon on the panel's top edge: for a panel 1400 high it sits at y 700 and,
    // being 150 high, reaches from 625 to 775.
    const engine::Vec2 titleAt{0, panelSize.y / 2};
    engine::GameObject& ribbon = Element(root, "Title", titleAt, kTitleSize);
    ribbon.AddComponent<engine::Image>().sprite = kTitleSprite;
    Label(ribbon, kTitleLabel, {0, 8}, kTitleSize, kTitleFontSize, title).color =
        engine::Color::White();
    return panel;
}

engine::GameObject& PopupLayout::MenuFrame(engine::GameObject& root, engine::Vec2 panelSize,
                                           const std::string& title) {
    engine::GameObject& panel = Frame(root, panelSize, title);
    root.SetTag(PopupManager::MenuPopupTag);
    return panel;
}

// Goes by the name Frame gave the label, so both must keep using the same constant.
engine::Text* PopupLayout::TitleLabel(engine::GameObject& root) {
    return SceneObjectHelper::GetComponentInChildren<engine::Text>(root, kTitleLabel);
}

engine::GameObject& PopupLayout::Element(engine::GameObject& parent, const std::string& name,
                                         engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject& object = parent.scene().CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

// The ink colour is a default; the ribbon title and the button captions turn theirs white through
// the returned label.
engine::Text& PopupLayout::Label(engine::GameObject& parent, const std::string& name,
                                 engine::Vec2 position, engine::Vec2 size, float fontSize,
                                 const std::string& text) {
    auto& label = Element(parent, name, position, size).AddComponent<engine::Text>();
    label.fontSize = fontSize;
    label.SetText(text);
    label.color = kInkColor;
    return label;
}

engine::Image& PopupLayout::Picture(engine::GameObject& parent, const std::string& name,
                                    const std::string& sprite, engine::Vec2 position,
                                    engine::Vec2 size) {
    auto& image = Element(parent, name, position, size).AddComponent<engine::Image>();
    image.sprite = sprite;
    return image;
}

engine::Button& PopupLayout::PictureButton(engine::GameObject& parent, const std::string& name,
                                           const std::string& sprite, engine::Vec2 position,
                                           engine::Vec2 size) {
    return Picture(parent, name, sprite, position, size)
        .gameObject()
        .AddComponent<engine::Button>();
}

engine::Button& PopupLayout::TextButton(engine::GameObject& parent, const std::string& name,
                                        const std::string& caption, engine::Vec2 position,
                                        engine::Vec2 size) {
    engine::Button& button = PictureButton(parent, name, kButtonSprite, position, size);
    Label(button.gameObject(), "Caption", {0, 4}, size, kButtonFontSize, caption).color =
        engine::Color::White();
    return button;
}

// For a 900 by 1400 panel the centre is x 450 - 40 = 410 and y 700 - 75 - 60 = 565. The button
// then spans y 505 to 625, its top meeting the ribbon's lower edge, and reaches 20 past the
// panel's right side.
engine::Button& PopupLayout::CloseButton(engine::GameObject& panel, engine::Vec2 panelSize) {
    // Just under the title ribbon, which spans the panel's top edge.
    const engine::Vec2 corner{panelSize.x / 2 - kCloseSize / 3,
                              panelSize.y / 2 - kTitleSize.y / 2 - kCloseSize / 2};
    return PictureButton(panel, "CloseButton", kCloseSprite, corner, {kCloseSize, kCloseSize});
}

}  // namespace taptail
