#include "game/core/HudScore.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Common.h"

namespace taptail {
namespace {

// Reference units of the 1080 x 1920 canvas; clear of the star slots in
// the top middle.
constexpr engine::Vec2 kMargin{30, -30};
constexpr engine::Vec2 kSize{320, 100};
constexpr float kFontSize = 64;

}  // namespace

HudScore& HudScore::AddTo(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("HUDCanvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& label = scene.CreateObject(kLabelName, &canvas);
    auto& rect = label.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 1}, {0, 1});
    rect.pivot = {0, 1};
    rect.anchoredPosition = kMargin;
    rect.sizeDelta = kSize;
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = kFontSize;
    text.alignment = engine::TextAlign::Left;
    return label.AddComponent<HudScore>();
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
