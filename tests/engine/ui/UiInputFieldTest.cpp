/*
 * Drives a name field and a password field with injected touches, text and keys, then compares the
 * text each field stores with what its label shows. The fixture builds the event system, the
 * canvas and both fields in its own engine's scene. Its input helpers inject and then tick the
 * engine, so a test can check the outcome as soon as a helper returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Frames.h"

namespace {

using engine::GameObject;
using engine::InputField;
using engine::TouchPhase;
using engine::Vec2;

using taptail::testing::kFrame;

// Two fields on a 540 x 960 screen: a name at the top, a password below it.
class UiInputField : public ::testing::Test {
  protected:
    UiInputField() {
        events_ = &engine_.scene().CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        canvas_ = &engine_.scene().CreateObject("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        // The canvas has to exist by now, because MakeField parents each box to canvas_.
        name_ = &MakeField("Name", 400, false);
        password_ = &MakeField("Password", 0, true);
        engine_.Tick(kFrame);
    }

    // The label is a child of the box and is handed to the field as its textComponent. At 0.5
    // pixels per unit the 600 x 100 box covers 300 x 50 pixels.
    InputField& MakeField(const char* name, float y, bool password) {
        GameObject& box = engine_.scene().CreateObject(name, canvas_);
        auto& rect = box.AddComponent<engine::RectTransform>();
        rect.anchoredPosition = {0, y};
        rect.sizeDelta = {600, 100};
        box.AddComponent<engine::Image>();
        GameObject& label = engine_.scene().CreateObject("Text", &box);
        label.AddComponent<engine::RectTransform>().sizeDelta = {560, 100};
        auto& field = box.AddComponent<InputField>();
        field.textComponent = &label.AddComponent<engine::Text>();
        field.password = password;
        return field;
    }

    // Press and release fall in separate frames, so the UI sees a touch begin before it sees it
    // end.
    void Tap(Vec2 at) {
        engine_.input().InjectTouch(0, TouchPhase::Began, at);
        engine_.Tick(kFrame);
        engine_.input().InjectTouch(0, TouchPhase::Ended, at);
        engine_.Tick(kFrame);
    }
    void Type(const std::string& text) {
        engine_.input().InjectText(text);
        engine_.Tick(kFrame);
    }
    void Press(engine::Key key) {
        engine_.input().InjectKey(key, true);
        engine_.Tick(kFrame);
        engine_.input().InjectKey(key, false);
        engine_.Tick(kFrame);
    }
    // Reads the label, not the stored text, so it includes the caret and the password mask.
    static std::string Shown(const InputField& field) { return field.textComponent->text(); }

    // Screen centres of the fields (0.5 pixels per reference unit).
    static constexpr Vec2 kNameAt{270, 280};
    // Touch y grows downwards and anchoredPosition.y upwards: y = 0 is the screen's middle, 480,
    // and y = 400 is 480 - 400 * 0.5 = 280.
    static constexpr Vec2 kPasswordAt{270, 480};

    engine::Engine engine_;
    // These point into the engine's scene; the fixture deletes none of them.
    engine::EventSystem* events_ = nullptr;
    GameObject* canvas_ = nullptr;
    InputField* name_ = nullptr;
    InputField* password_ = nullptr;
};

TEST_F(UiInputField, TypingGoesToTheFocusedFieldOnly) {
    // No field has the focus yet, so this text must not turn up in one later.
    Type("lost");
    EXPECT_EQ(name_->text(), "");
    Tap(kNameAt);
    ASSERT_TRUE(name_->isFocused());
    EXPECT_TRUE(engine_.input().textEntryActive());
    Type("Ann Sm");
    Type("ith\x01");  // control characters are dropped
    EXPECT_EQ(name_->text(), "Ann Smith");
    EXPECT_EQ(Shown(*name_), "Ann Smith|");

    // A click on the other field moves the focus; a tap on nothing ends it.
    Tap(kPasswordAt);
    EXPECT_FALSE(name_->isFocused());
    EXPECT_EQ(Shown(*name_), "Ann Smith");
    EXPECT_TRUE(password_->isFocused());
    Type("s3cr");
    EXPECT_EQ(password_->text(), "s3cr");
    // The mask has one star per character, while text() keeps the plain password.
    EXPECT_EQ(Shown(*password_), "****|");
    // The password box spans y 455 to 505, so a tap at 900 hits neither field.
    Tap({270, 900});
    EXPECT_FALSE(password_->isFocused());
    EXPECT_FALSE(engine_.input().textEntryActive());
    EXPECT_EQ(Shown(*password_), "****");
}

TEST_F(UiInputField, BackspaceRemovesWholeCharactersAndTheLimitHolds) {
    int submitted = 0;
    name_->onSubmit = [&] { ++submitted; };
    name_->characterLimit = 5;
    name_->Focus();
    Type("Zo\xc3\xab");  // Zoë: the last character is two bytes
    // One press must take both bytes of the last character; removing a single byte would leave a
    // broken UTF-8 sequence after "Zo".
    Press(engine::Key::Backspace);
    EXPECT_EQ(name_->text(), "Zo");
    Press(engine::Key::Backspace);
    Press(engine::Key::Backspace);
    Press(engine::Key::Backspace);  // nothing left to remove
    EXPECT_EQ(name_->text(), "");
    // With a limit of 5, the first five of the eight letters are kept and the rest are cut, rather
    // than the whole input being refused.
    Type("abcdefgh");
    EXPECT_EQ(name_->text(), "abcde");
    // Press also sends the key's release, so a count of 1 shows that the release does not submit
    // again.
    Press(engine::Key::Return);
    EXPECT_EQ(submitted, 1);
    // A field that goes away gives the keys back.
    name_->gameObject().SetActive(false);
    EXPECT_FALSE(engine_.input().textEntryActive());
}

}  // namespace
