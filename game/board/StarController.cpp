/*
 * Turns the snake head's touch on a star into a higher star count, more score and a star copy
 * launched on its flight. The trigger handler lets only the head through, and EatStar does the
 * counting. Switching the object off at the end is what makes a second call do nothing.
 */
#include "game/board/StarController.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "game/board/BoardElement.h"
#include "game/board/FlyingStarEffect.h"
#include "game/core/Common.h"
#include "game/core/Settings.h"

namespace taptail {

void StarController::Start() {
    // A badly built board is reported; play goes on.
    if (scene().FindGameObjectsWithTag(Settings::StarTag).size() >
        static_cast<std::size_t>(Settings::NumStarLimit))
        engine::Log::Error(" Only have 3 stars on map");
}

void StarController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other)) return;
    BoardElement::SetEatTrigger(other.gameObject());
    EatStar();
    BoardElement::PlaySound(SoundID::GetStar);
}

void StarController::EatStar() {
    Common* common = Common::ShareInstance();
    // Collected stars are switched off until the board reset.
    if (!common || !gameObject().activeSelf()) return;
    // Raised before the launch, which is handed the new total: the first star passes 1.
    common->star += 1;
    FlyingStarEffect::Launch(scene(), starEffectPref, transform().position(), common->star);
    common->score += Settings::StarScore;
    gameObject().SetActive(false);
}

}  // namespace taptail
