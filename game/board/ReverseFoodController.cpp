#include "game/board/ReverseFoodController.h"

#include "engine/physics/Collider2D.h"
#include "game/board/BoardElement.h"
#include "game/core/Common.h"
#include "game/core/ISnakeHead.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/progress/UserData.h"

namespace taptail {

void ReverseFoodController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other) || isEaten) return;
    engine::GameObject& head = other.gameObject();
    // The effect shows where the piece lay, before the swallow moves it.
    const engine::Vec3 lay = transform().position();
    Swallow(head, kSwallowFactor);
    if (reverseFoodEffect.valid()) BoardElement::TakeEffect(Settings::ReverseFoodEffectPool, lay);

    Common* common = Common::ShareInstance();
    auto* snake = head.GetComponent<ISnakeHead>();
    if (snake) snake->PlaySnakeEffect();
    // The side flips for the player's snake whichever head ate: its
    // indicator shows the new side.
    if (common) common->isTurnRight = !common->isTurnRight;
    if (MySnake* player = MySnake::InScene(scene())) player->ShowDirection();
    if (snake) {
        snake->AddChild();
        snake->PunchBody();
    }
    if (common) common->score += Settings::ReverseFoodScore;
    UserData& record = UserData::Instance();
    record.SetReverseFoodEat(record.ReverseFoodEat() + 1);
    BoardElement::PlaySound(SoundID::GetRevert);
}

}  // namespace taptail
