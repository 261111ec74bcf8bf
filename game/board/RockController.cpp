/*
 * Decides what happens when the head meets a rock: a helmet is spent to break the rock, and
 * without one a life is lost. The rock's type only selects the pooled breaking effect.
 */
#include "game/board/RockController.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardElement.h"
#include "game/core/ISnakeHead.h"
#include "game/core/Settings.h"

namespace taptail {

const std::string& RockController::BreakingEffectKind(RockTypeChapter type) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    switch (type) {
        case RockTypeChapter::Chapter1Small:
            return Settings::Lv1BreakingRockEffectSmallPool;
        case RockTypeChapter::Chapter1Big:
            return Settings::Lv1BreakingRockEffectBigPool;
        case RockTypeChapter::Chapter2Small:
            return Settings::Lv2BreakingRockEffectSmallPool;
        case RockTypeChapter::Chapter2Big:
            return Settings::Lv2BreakingRockEffectBigPool;
    }
    return none;
}

void RockController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other)) return;
    ISnakeHead* snake = other.gameObject().GetComponent<ISnakeHead>();
    // A head without an ISnakeHead counts as having no helmet. The rock stays in place on this
    // path.
    if (!snake || !snake->HasHelmet()) {
        BoardElement::LoseLife(other.gameObject());
        return;
    }
    gameObject().SetActive(false);
    const std::string& effect = BreakingEffectKind(type);
    // An unknown type costs only the effect: the rock is already gone, and the helmet is still
    // used up below.
    if (effect.empty())
        engine::Log::Error("Rock \"" + gameObject().name() + "\" has an unknown type " +
                           std::to_string(static_cast<int>(type)) + ": no breaking effect");
    else
        BoardElement::TakeEffect(effect, transform().position());
    snake->DestroyHelmet();
    BoardElement::PlaySound(SoundID::BreakShield);
}

}  // namespace taptail
