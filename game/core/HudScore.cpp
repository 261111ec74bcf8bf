/*
 * Turns a label into a score display that compares Common's score with the last one shown and
 * rewrites the text only on a change.
 */
#include "game/core/HudScore.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Common.h"

namespace taptail {

engine::Text& HudScore::AddTo(engine::GameObject& label) {
    auto& text = label.AddComponent<engine::Text>();
    text.alignment = engine::TextAlign::Center;
    // Added after the text, which Awake looks up on the same object.
    label.AddComponent<HudScore>();
    return text;
}

void HudScore::Awake() {
    label_ = gameObject().GetComponent<engine::Text>();
}

void HudScore::Update() {
    const Common* common = Common::ShareInstance();
    if (!label_ || !common || common->score == shown_) return;
    shown_ = common->score;
    label_->SetText(std::to_string(shown_));
}

}  // namespace taptail
