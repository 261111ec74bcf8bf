/*
 * Places a heart and a count on the HUD canvas, then keeps the count in step with the shared
 * Common. AddTo hands the text to the component directly, and Update does nothing without it.
 */
#include "game/core/HudLives.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Common.h"
#include "game/core/HudBand.h"

namespace taptail {

HudLives& HudLives::AddTo(engine::GameObject& canvas, engine::Vec2 centre) {
    HudBand::Place(canvas, "LifeHeart", centre - engine::Vec2{14, 0}, {30, 28})
        .AddComponent<engine::Image>()
        .sprite = "HUD/Heart";
    engine::GameObject& label =
        HudBand::Place(canvas, kLabelName, centre + engine::Vec2{16, 2}, {28, 32});
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = 44;
    text.color = {1, 0.97f, 0.88f, 1};
    auto& lives = label.AddComponent<HudLives>();
    lives.label_ = &text;
    return lives;
}

std::string HudLives::LivesText(const Common* common) {
    // Tested before isGameOver, so the endless sign stays even while that flag is set. Without a
    // Common the count is 1.
    if (common && common->isSurvivalSnake) return "\u221e";
    return common && common->isGameOver ? "0" : "1";
}

void HudLives::Update() {
    if (!label_) return;
    const std::string text = LivesText(Common::ShareInstance());
    if (label_->text() != text) label_->SetText(text);
}

}  // namespace taptail
