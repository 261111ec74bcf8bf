/*
 * Gives a helmet to a snake head that wears none, then takes the pickup off the board, counts it
 * in the player's record and plays the sound.
 */
#include "game/board/HelmetController.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardElement.h"
#include "game/core/ISnakeHead.h"
#include "game/core/Settings.h"
#include "game/progress/UserData.h"

namespace taptail {

void HelmetController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other)) return;
    ISnakeHead* snake = other.gameObject().GetComponent<ISnakeHead>();
    // One helmet at a time: a snake that wears one leaves the pickup lying.
    if (!snake || snake->HasHelmet()) return;
    BoardElement::TakeEffect(Settings::ShieldParticleEffectPool, transform().position());
    BoardElement::SetEatTrigger(other.gameObject());
    snake->WearHelmet();
    // Switched off instead of destroyed, so the object stays and can be activated again.
    gameObject().SetActive(false);
    UserData& record = UserData::Instance();
    record.SetShieldEat(record.ShieldEat() + 1);
    BoardElement::PlaySound(SoundID::GetShield);
}

}  // namespace taptail
