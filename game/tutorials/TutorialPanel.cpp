/*
 * Builds a hint panel from a layout and animates it through a cycle of showing, dismissing and
 * restoring. Build creates the parts see-through and records where the words and the buttons rest.
 * Show fades them in and Dismiss slides them off those places, so Restore has to run before the
 * same panel is shown again. The animations are tweens that outlive the call that starts them,
 * which is why their lambdas hold Refs and test them instead of keeping bare pointers.
 */
#include "game/tutorials/TutorialPanel.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/PopupLayout.h"

namespace taptail {
namespace {

constexpr engine::Vec2 kCardSize{960, 470};
// Room for three lines of words above the buttons.
constexpr engine::Vec2 kWordsSize{820, 220};
constexpr float kWordsFontSize = 48;
constexpr float kWordsAboveCentre = 80;
constexpr float kButtonsBelowCentre = 145;
constexpr engine::Vec2 kPanelButtonSize{330, 120};
constexpr float kButtonGap = 40;
// Added to the scale, not multiplied: a button resting at scale 1 pulses up to 1.3.
constexpr float kPulseGrowth = 0.3f;
constexpr float kButtonPulseSeconds = 0.3f;

float CardY(TutorialPanel::Place place) {
    switch (place) {
        case TutorialPanel::Place::Top:
            return 600;
        case TutorialPanel::Place::Middle:
            return 0;
        case TutorialPanel::Place::Bottom:
            // Bottom uses the return after the switch, so a value outside the enum lands there too
            // and every path returns a height.
            break;
    }
    return -600;
}

// Takes the start alpha through a getter, so the fade begins from the image's own alpha and not
// from a fixed value. An image destroyed meanwhile reads as 0 and is not written to.
engine::Tweener& FadeImage(engine::Image& image, float to, float seconds) {
    engine::Ref<engine::Image> target(&image);
    return image.engine().tweens().Value([target] { return target ? target->color.a : 0.0f; },
                                         [target](float a) {
                                             if (target) target->color.a = a;
                                         },
                                         to, seconds, &image.gameObject());
}

engine::Tweener& FadeText(engine::Text& text, float to, float seconds) {
    engine::Ref<engine::Text> target(&text);
    return text.engine().tweens().Value([target] { return target ? target->color.a : 0.0f; },
                                        [target](float a) {
                                            if (target) target->color.a = a;
                                        },
                                        to, seconds, &text.gameObject());
}

// A button's picture and caption fade together.
void SetButtonAlpha(engine::Button& button, float alpha) {
    for (engine::Image* image : button.gameObject().GetComponentsInChildren<engine::Image>(true))
        image->color.a = alpha;
    for (engine::Text* caption : button.gameObject().GetComponentsInChildren<engine::Text>(true))
        caption->color.a = alpha;
}

engine::Tweener& FadeButton(engine::Button& button, float to, float seconds) {
    engine::Ref<engine::Button> target(&button);
    engine::Image* picture = button.gameObject().GetComponent<engine::Image>();
    // Read once, at the call: Show sets the buttons to 0 before calling this, so they fade in from
    // 0. The picture stands for the whole button, and the caption is given the same alpha at each
    // step.
    const float from = picture ? picture->color.a : 0;
    return button.engine().tweens().Value(
        from, to, seconds,
        [target](float a) {
            if (target) SetButtonAlpha(*target, a);
        },
        &button.gameObject());
}

}  // namespace

TutorialPanel& TutorialPanel::Build(engine::GameObject& canvas, const Layout& layout) {
    engine::GameObject& root = canvas.scene().CreateObject(layout.name, &canvas);
    auto& whole = root.AddComponent<engine::RectTransform>();
    // Stretched anchors with a zero sizeDelta keep the root exactly as large as the canvas.
    whole.SetAnchors({0, 0}, {1, 1});
    whole.sizeDelta = {0, 0};
    auto& panel = root.AddComponent<TutorialPanel>();

    engine::Image& dim =
        PopupLayout::Picture(root, "BG", PopupLayout::kDimSprite, {0, 0}, PopupLayout::kDimSize);
    dim.color = {0, 0, 0, 0};
    // A panel dismissed by a tap anywhere must let the tap through.
    dim.raycastTarget = !layout.buttons.empty();
    panel.bg = &dim;
    panel.overlay = &PopupLayout::Element(root, "Overlay", {0, 0}, {0, 0});

    const float cardY = CardY(layout.place);
    engine::GameObject& card = PopupLayout::Element(root, "Card", {0, cardY}, kCardSize);
    const bool hasButtons = !layout.buttons.empty();
    auto& cardImage = card.AddComponent<engine::Image>();
    cardImage.sprite = PopupLayout::kPanelSprite;
    // The card follows the rule of the dimming: without buttons it must not catch the tap either.
    cardImage.raycastTarget = hasButtons;
    engine::Text& words =
        PopupLayout::Label(root, "Text", {0, cardY + (hasButtons ? kWordsAboveCentre : 0.0f)},
                           kWordsSize, kWordsFontSize, layout.words);
    words.wrap = true;
    words.color.a = 0;
    panel.text = &words;
    // The words come first in restPositions_ and the buttons follow in layout order. Restore walks
    // the list in that same order, so the two must change together.
    panel.restPositions_.push_back(
        words.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition);

    const float count = static_cast<float>(layout.buttons.size());
    // A row of n buttons has n - 1 gaps. Two buttons give 2 * 330 + 40 = 700, which puts their
    // centres at -350 + 165 = -185 and -185 + 370 = 185. With no buttons the width comes to -40,
    // but the loop does not run, so nothing uses it.
    const float rowWidth = count * kPanelButtonSize.x + (count - 1) * kButtonGap;
    for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
        const float x = -rowWidth / 2 + kPanelButtonSize.x / 2 +
                        static_cast<float>(i) * (kPanelButtonSize.x + kButtonGap);
        const auto& [name, caption] = layout.buttons[i];
        engine::Button& button = PopupLayout::TextButton(
            root, name, caption, {x, cardY - kButtonsBelowCentre}, kPanelButtonSize);
        SetButtonAlpha(button, 0);
        panel.buttons.emplace_back(&button);
        panel.restPositions_.push_back({x, cardY - kButtonsBelowCentre});
    }
    root.SetActive(false);
    return panel;
}

bool TutorialPanel::isShown() const {
    // Dismiss switches the object off only when its sequence completes, so this stays true while
    // the panel slides and fades away.
    return gameObject().activeSelf();
}

float TutorialPanel::CanvasUnitsPerWorldUnit() const {
    const engine::Camera* camera = engine().mainCamera();
    if (!camera) return 1;
    // The orthographic size is half the view's height. With size 5 and aspect 0.5 the view is 5
    // world units wide, so one world unit is a fifth of the canvas's reference width.
    const float viewWidth = 2 * camera->orthographicSize() * camera->aspect();
    return viewWidth > 0 ? engine::Canvas::kReferenceResolution.x / viewWidth : 1;
}

void TutorialPanel::Show(float bgAlpha, float buttonStagger) {
    gameObject().SetActive(true);
    // A panel shown twice is listed twice.
    shown_.push_back(gameObject().name());
    if (bg) {
        bg->color.a = 0;
        FadeImage(*bg, bgAlpha, kFadeSeconds);
    }
    // The extra images do not fade in: they stand at full alpha at once, and Dismiss fades them
    // out with the dimming.
    for (const auto& extra : fadeWithBackground)
        if (extra) extra->color.a = 1;
    if (text) {
        text->color.a = 0;
        FadeText(*text, 1, kFadeSeconds);
    }
    // With a stagger of 0.25 the buttons start at 0.5, 0.75 and 1 second. A missing button is
    // skipped before the delay grows, so it leaves no pause.
    float delay = kButtonDelay;
    for (const auto& button : buttons) {
        if (!button) continue;
        SetButtonAlpha(*button, 0);
        FadeButton(*button, 1, kFadeSeconds).SetDelay(delay);
        delay += buttonStagger;
    }
}

void TutorialPanel::Slide(engine::GameObject& part, float by, float delay,
                          engine::Sequence& sequence) {
    auto* rect = part.GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Ref<engine::RectTransform> target(rect);
    // The start is fixed when the sequence is built, not when the slide begins. Only x is written,
    // so the part keeps its height.
    const float from = rect->anchoredPosition.x;
    sequence.Insert(delay, engine()
                               .tweens()
                               .Value(
                                   from, from + by, kSlideSeconds,
                                   [target](float x) {
                                       if (target) target->anchoredPosition.x = x;
                                   },
                                   &part)
                               .SetEase(engine::Ease::InBack));
}

void TutorialPanel::Dismiss(float slide, Callback done) {
    engine::TweenManager& tweens = engine().tweens();
    // A pulse loops for ever and would go on scaling the button as it slides. Killing it can leave
    // the button at any size between rest and full growth, hence the reset to scale 1.
    for (const auto& button : buttons)
        if (button) {
            tweens.KillTarget(button->gameObject());
            button->gameObject().transform().SetLocalScale({1, 1, 1});
        }
    engine::Sequence& sequence = tweens.CreateSequence();
    const float by = slide * CanvasUnitsPerWorldUnit();
    float delay = 0;
    if (text) Slide(text->gameObject(), by, delay, sequence);
    for (const auto& button : buttons) {
        // The delay grows for a missing button too, so the others keep their times.
        delay += kSlideStagger;
        if (button) Slide(button->gameObject(), by, delay, sequence);
    }
    // The moment the last slide ends. With two buttons the slides start at 0, 0.2 and 0.4, so the
    // fade starts at 0.4 + 0.5 = 0.9 seconds.
    const float fadeAt = delay + kSlideSeconds;
    if (bg) sequence.Insert(fadeAt, FadeImage(*bg, 0, kFadeSeconds));
    for (const auto& extra : fadeWithBackground)
        if (extra) sequence.Insert(fadeAt, FadeImage(*extra, 0, kFadeSeconds));
    engine::Ref<TutorialPanel> self(this);
    sequence.OnComplete([self, done = std::move(done)] {
        // The callback runs even if the panel is gone by now. The panel is tested after it, since
        // the callback itself may destroy the panel.
        if (done) done();
        if (self) self->gameObject().SetActive(false);
    });
}

void TutorialPanel::Restore() {
    std::size_t i = 0;
    // Each call uses up one stored position, even for a part without a RectTransform. The range
    // check leaves a part with no stored position where it is.
    auto place = [this, &i](engine::GameObject& part) {
        if (auto* rect = part.GetComponent<engine::RectTransform>())
            if (i < restPositions_.size()) rect->anchoredPosition = restPositions_[i];
        ++i;
    };
    if (text) {
        place(text->gameObject());
        text->color.a = 0;
    }
    for (const auto& button : buttons)
        if (button) {
            place(button->gameObject());
            SetButtonAlpha(*button, 0);
        }
}

void TutorialPanel::PulseButton(float delay) {
    if (buttons.empty() || !buttons.front()) return;
    engine::Ref<engine::Button> button = buttons.front();
    engine().tweens().DelayedCall(delay, [button] {
        // A panel dismissed in the meantime does not pulse.
        if (!button || !button->gameObject().activeInHierarchy()) return;
        engine::GameObject& object = button->gameObject();
        // Read when the pulse starts, not when it was requested. The yoyo loop then swings between
        // this scale and the larger one, 0.3 seconds each way, until the button's tweens are
        // killed.
        const engine::Vec3 rest = object.transform().localScale();
        object.engine()
            .tweens()
            .Scale(object, {rest.x + kPulseGrowth, rest.y + kPulseGrowth, rest.z},
                   kButtonPulseSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo);
    });
}

}  // namespace taptail
