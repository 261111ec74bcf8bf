/*
 * Builds the sign-in popup as a prefab whose lambda lays out a panel on the given root, adds a
 * PopupSignIn component and hands it the fields, error label and buttons it works with. Submitting
 * the name moves the focus to the password, and submitting the password signs in just as the
 * button does. Rows are placed by their distance from the panel's top edge, so the height added
 * for the account list opens up below the sign-in button.
 */
#include "game/screens/SignInPopupTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"
#include "game/screens/PopupLayout.h"
#include "game/screens/PopupSignIn.h"

namespace taptail {
namespace {

constexpr engine::Vec2 kPanel{900, 960};
// The account list adds two rows of buttons under the sign-in button.
constexpr float kAccountRows = 2;
// Distance between row centres: with buttons 90 high it leaves a gap of 20, and two rows make the
// panel 220 taller.
constexpr float kAccountRowHeight = 110;
constexpr engine::Vec2 kAccountButton{340, 90};
constexpr float kAccountFont = 40;
constexpr engine::Vec2 kFieldLabel{700, 70};
constexpr engine::Vec2 kField{700, 110};
constexpr engine::Vec2 kMessage{700, 120};
constexpr engine::Vec2 kWideButton{660, 130};
constexpr float kLabelFont = 44;
constexpr float kFieldFont = 48;
constexpr float kMessageFont = 40;
constexpr float kFieldPadding = 24;
constexpr engine::Color kErrorInk{0.72f, 0.12f, 0.16f, 1};

// A caption above a text box; the text starts at the box's left padding.
engine::InputField& Field(engine::GameObject& panel, const std::string& name,
                          const std::string& caption, float y, bool password) {
    // The box reaches 55 above y and the caption, 70 high and centred at y + 95, starts at y + 60,
    // so 5 units separate them.
    engine::Text& label =
        PopupLayout::Label(panel, name + "Label", {0, y + 95}, kFieldLabel, kLabelFont, caption);
    label.alignment = engine::TextAlign::Left;
    engine::Image& box =
        PopupLayout::Picture(panel, name, SignInPopupTemplates::kFieldSprite, {0, y}, kField);
    // Padding is taken off both sides, 700 - 2 * 24 = 652, and the text stays centred in the box.
    const engine::Vec2 inner{kField.x - 2 * kFieldPadding, kField.y};
    engine::Text& text = PopupLayout::Label(box.gameObject(), "Text", {0, 0}, inner, kFieldFont);
    text.alignment = engine::TextAlign::Left;
    auto& field = box.gameObject().AddComponent<engine::InputField>();
    field.textComponent = text;
    field.password = password;
    return field;
}

}  // namespace

engine::Prefab SignInPopupTemplates::SignIn() {
    return {Settings::PopupSignIn, [](engine::GameObject& root) {
                // Read when the prefab is built, not when SignIn() returns it; a later change does
                // not alter a popup already built.
                const bool list = PopupSignIn::accountListEnabled;
                const float extra = list ? kAccountRows * kAccountRowHeight : 0;
                // Without the list the height is 960 and top is 480, so the name box sits at 210;
                // with it, 1180 and 590 put it at 320.
                const engine::Vec2 size{kPanel.x, kPanel.y + extra};
                // Contents hang from the panel's top edge.
                const float top = size.y / 2;
                engine::GameObject& panel = PopupLayout::MenuFrame(root, size, "Sign In");
                auto& popup = root.AddComponent<PopupSignIn>();
                popup.nameField = &Field(panel, PopupSignIn::kNameField, "Name", top - 270, false);
                popup.passwordField =
                    &Field(panel, PopupSignIn::kPasswordField, "Password", top - 500, true);
                engine::Text& message = PopupLayout::Label(panel, PopupSignIn::kErrorLabel,
                                                           {0, top - 660}, kMessage, kMessageFont);
                message.wrap = true;
                message.color = kErrorInk;
                popup.errorText = message;
                engine::Button& signIn = PopupLayout::TextButton(
                    panel, PopupSignIn::kSignInButton, "Sign In", {0, top - 820}, kWideButton);
                PopupLayout::Wire(signIn, popup, &PopupSignIn::SignIn);
                popup.signInButton = signIn;
                // The lambda copies passwordField as it is now, so this must come after the field
                // is assigned above.
                popup.nameField->onSubmit = [field = popup.passwordField] {
                    if (field) field->Focus();
                };
                // The callback holds a Ref to the popup, not a plain reference, and does nothing
                // once that Ref tests false.
                popup.passwordField->onSubmit = [target = engine::Ref<PopupSignIn>(&popup)] {
                    if (target) target->SignIn();
                };
                // Two buttons to a row: i = 0 and 1 share the first, i = 2 and 3 the second.
                // kAccountButtons must stay within kAccountRows * 2, or the last row falls below
                // the height reserved for it.
                for (int i = 0; list && i < kAccountButtons; ++i) {
                    // Centres at -180 and 180 leave 20 units between the columns.
                    const float x = (i % 2 == 0 ? -1 : 1) * (kAccountButton.x / 2 + 10);
                    const float y = top - 960 - (i / 2) * kAccountRowHeight;
                    // The qualified kAccountButton is the name prefix, the plain one the size.
                    // Names count from 1, while PickAccount receives the index from 0.
                    engine::Button& account = PopupLayout::TextButton(
                        panel, PopupSignIn::kAccountButton + std::to_string(i + 1), "", {x, y},
                        kAccountButton);
                    if (auto* caption = account.gameObject().GetComponentInChildren<engine::Text>())
                        caption->fontSize = kAccountFont;
                    account.AddListener([target = engine::Ref<PopupSignIn>(&popup), i] {
                        if (target) target->PickAccount(static_cast<std::size_t>(i));
                    });
                    // Starts hidden and without a caption; its place in accountButtons matches the
                    // index its listener passes.
                    account.gameObject().SetActive(false);
                    popup.accountButtons.emplace_back(&account);
                }
                PopupLayout::Wire(PopupLayout::CloseButton(panel, size), popup,
                                  &PopupSignIn::ClosePopup);
            }};
}

}  // namespace taptail
