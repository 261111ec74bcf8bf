/*
 * Finishes a star's flight by giving its HUD slot the filled sprite and playing a particle effect
 * there; without a slot neither happens.
 */
#include "game/board/StarEffect.h"

#include "engine/ui/Image.h"
#include "game/board/BoardElement.h"
#include "game/core/Settings.h"

namespace taptail {

void StarEffect::Arrive() {
    engine::GameObject* slot = TargetSlot();
    if (!slot) return;
    if (auto* image = slot->GetComponent<engine::Image>()) image->sprite = starSprite;
    if (auto point = SlotWorldPoint(slot))
        BoardElement::TakeEffect(Settings::StarParticleEffectPool, *point);
}

}  // namespace taptail
