/*
 * Counts the fragments the snake head touches and trades three of them for a star. EatStar leaves
 * the fragment count in Common below 3, and it switches the object off last, so calling it again
 * for the same fragment changes nothing.
 */
#include "game/board/StarFragmentController.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "game/board/BoardElement.h"
#include "game/board/FlyingStarEffect.h"
#include "game/core/Common.h"
#include "game/core/Settings.h"

namespace taptail {

void StarFragmentController::Start() {
    // A badly built board is reported; play goes on.
    if (scene().FindGameObjectsWithTag(Settings::StarFragmentTag).size() >
        static_cast<std::size_t>(Settings::NumStarFragmentLimit))
        engine::Log::Error(" Only have 9 star fragments on map");
}

void StarFragmentController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other)) return;
    BoardElement::SetEatTrigger(other.gameObject());
    EatStar();
}

void StarFragmentController::EatStar() {
    Common* common = Common::ShareInstance();
    // Collected fragments are switched off until the board reset.
    if (!common || !gameObject().activeSelf()) return;
    common->starfragments += 1;
    // Launched before the reset below, so the third fragment passes 3 and not 0.
    FlyingStarEffect::Launch(scene(), starFragmentEffectPref, transform().position(),
                             common->starfragments);
    // With a count of 2, this pickup makes it 3: the count returns to 0 and star rises by one.
    if (common->starfragments >= 3) {
        common->starfragments = 0;
        common->star += 1;
    }
    BoardElement::PlaySound(SoundID::GetStar);
    gameObject().SetActive(false);
}

}  // namespace taptail
