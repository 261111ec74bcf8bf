/*
 * Handles a snake head reaching a piece of food: it starts the swallow, shows the effect, grows
 * the snake, then updates the score, both food counters and the sound. Swallow comes early because
 * isEaten, which it sets, turns away later contacts.
 */
#include "game/board/FoodController.h"

#include "engine/physics/Collider2D.h"
#include "game/board/BoardElement.h"
#include "game/core/Common.h"
#include "game/core/ISnakeHead.h"
#include "game/core/Settings.h"
#include "game/progress/UserData.h"

namespace taptail {

void FoodController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other) || isEaten) return;
    engine::GameObject& head = other.gameObject();
    // The effect shows where the piece lay, before the swallow moves it.
    const engine::Vec2 lay = transform().position().xy();
    Swallow(head, kSwallowFactor);
    if (foodEffect.valid()) BoardElement::TakeEffectKeepingDepth(Settings::FoodEffectPool, lay);

    // A head without ISnakeHead does not grow, yet the food is still eaten and counted.
    if (auto* snake = head.GetComponent<ISnakeHead>()) {
        snake->PlaySnakeEffect();
        snake->AddChild();
        snake->PunchBody();
    }
    if (Common* common = Common::ShareInstance()) {
        common->score += Settings::FoodScore;
        common->foodEat += 1;
    }
    // Common's foodEat and this record are separate counters, so both must go up.
    UserData& record = UserData::Instance();
    record.SetFoodEat(record.FoodEat() + 1);
    BoardElement::PlaySound(SoundID::GetFood);
}

}  // namespace taptail
