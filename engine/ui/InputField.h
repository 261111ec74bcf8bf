#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace engine {

// A one-line text entry: a click gives it the focus (taking it from any
// other field of the scene), a press elsewhere takes it away. While focused
// it appends what the keyboard types, Backspace removes the last character
// and Return runs onSubmit; its label shows the text, or one '*' per
// character for a password, with a caret at the end. The caret always sits
// at the end: names and passwords are typed, not edited in the middle.
class InputField : public Behaviour, public PointerClickHandler {
  public:
    static constexpr char kMask = '*';
    static constexpr char kCaret = '|';

    Ref<Text> textComponent;
    bool password = false;
    // In characters (code points); typing beyond it is dropped.
    std::size_t characterLimit = 24;
    std::function<void()> onSubmit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    bool isFocused() const { return focused_; }
    void Focus();
    void Blur();

    void OnPointerClick(const PointerEventData& data) override;

  protected:
    void Update() override;
    void OnDisable() override { Blur(); }

  private:
    void Type(const std::string& typed);
    void RemoveLastCharacter();
    // A press this frame that began off the field.
    bool PressedElsewhere() const;
    void Refresh();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
