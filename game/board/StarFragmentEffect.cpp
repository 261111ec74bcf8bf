/*
 * Ends a fragment's flight by enabling the image in its HUD slot and playing particles there. For
 * index 3 it then asks the GameManager to compile the set.
 */
#include "game/board/StarFragmentEffect.h"

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "game/board/BoardElement.h"
#include "game/core/GameManager.h"
#include "game/core/Settings.h"

namespace taptail {

void StarFragmentEffect::Arrive() {
    engine::GameObject* slot = TargetSlot();
    if (!slot) return;
    if (auto* image = slot->GetComponent<engine::Image>()) image->enabled = true;
    if (auto point = SlotWorldPoint(slot))
        BoardElement::TakeEffect(Settings::StarFragmentParticleEffectPool, *point);
    // Indexes 1 and 2 only show their slot; the third is shown before the set is turned in.
    if (starIndex != 3) return;
    // The set is complete: the three slots turn into a star.
    if (GameManager* manager = GameManager::Instance())
        manager->CompileStarFragment();
    else
        engine::Log::Error("No GameManager to make three fragments into a star");
}

}  // namespace taptail
