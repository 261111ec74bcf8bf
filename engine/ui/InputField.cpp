/*
 * Edits a line of UTF-8 text from the keyboard while the field has the focus. A click gives it the
 * focus, and Focus and Blur also switch the input's text entry on and off. While focused, Update
 * first looks for a press elsewhere, which ends the focus, and otherwise applies backspace, typed
 * characters and return in that order. Refresh builds the shown string from text_, so the mask and
 * the caret never become part of the text.
 */
#include "engine/ui/InputField.h"

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (char c : text) count += !IsContinuationByte(c);
    return count;
}

// Control characters never belong in a one-line field.
bool IsControl(char c) {
    // Where char is signed, bytes of non-ASCII characters are negative and would pass as below
    // 0x20 without the cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

}  // namespace

void InputField::SetText(std::string text) {
    text_.clear();
    // Through Type, so text set by code obeys the character limit and loses control characters
    // too.
    Type(text);
    Refresh();
}

void InputField::Focus() {
    if (focused_) return;
    // The others blur first, because Blur switches text entry off and would undo the activation
    // below.
    for (InputField* other : scene().FindObjectsOfType<InputField>())
        if (other != this) other->Blur();
    focused_ = true;
    engine().input().SetTextEntryActive(true);
    Refresh();
}

void InputField::Blur() {
    // Keeps an unfocused field from switching off the text entry another field is using.
    if (!focused_) return;
    focused_ = false;
    engine().input().SetTextEntryActive(false);
    Refresh();
}

void InputField::OnPointerClick(const PointerEventData& /*data*/) {
    Focus();
}

void InputField::Update() {
    if (!focused_) return;
    if (PressedElsewhere()) {
        Blur();
        return;
    }
    const Input& input = engine().input();
    const std::size_t before = text_.size();
    if (input.GetKeyDown(Key::Backspace)) RemoveLastCharacter();
    Type(input.inputString());
    if (text_.size() != before) Refresh();
    // Comes after Type, so onSubmit sees characters typed in the same frame.
    if (input.GetKeyDown(Key::Return) && onSubmit) onSubmit();
}

void InputField::Type(const std::string& typed) {
    std::size_t count = CharacterCount(text_);
    for (std::size_t i = 0; i < typed.size();) {
        // One character: a lead byte and its continuation bytes.
        std::size_t end = i + 1;
        while (end < typed.size() && IsContinuationByte(typed[end])) ++end;
        // Characters go in whole or not at all: with a limit of 3 and "ab" present, typing "éx"
        // adds both bytes of "é" and drops "x".
        if (!IsControl(typed[i]) && !IsContinuationByte(typed[i]) && count < characterLimit) {
            text_.append(typed, i, end - i);
            ++count;
        }
        i = end;
    }
}

void InputField::RemoveLastCharacter() {
    while (!text_.empty() && IsContinuationByte(text_.back())) text_.pop_back();
    if (!text_.empty()) text_.pop_back();
}

bool InputField::PressedElsewhere() const {
    const Input& input = engine().input();
    std::optional<Vec2> press;
    if (input.GetMouseButtonDown(0)) press = input.mousePosition();
    for (int i = 0; i < input.touchCount() && !press; ++i)
        if (input.GetTouch(i).phase == TouchPhase::Began) press = input.GetTouch(i).position;
    if (!press) return false;
    const EventSystem* events = scene().FindObjectOfType<EventSystem>();
    if (!events) return false;
    const std::vector<GameObject*> hits = events->RaycastAll(*press);
    // The top-most hit must be this very object; a press on anything covering the field counts as
    // elsewhere.
    return hits.empty() || hits.front() != &gameObject();
}

void InputField::Refresh() {
    if (!textComponent) return;
    // One mask per character, not per byte: "aé" is three bytes but shows two.
    std::string shown = password ? std::string(CharacterCount(text_), kMask) : text_;
    if (focused_) shown += kCaret;
    textComponent->SetText(std::move(shown));
}

}  // namespace engine
