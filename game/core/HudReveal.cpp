/*
 * Looks for the opening transition by name each frame, switching the listed HUD objects off while
 * it exists and on once it is gone, then stops looking.
 */
#include "game/core/HudReveal.h"

#include "engine/scene/Scene.h"
#include "game/core/LevelFlowTemplates.h"

namespace taptail {

void HudReveal::Update() {
    if (revealed_) return;
    const bool covered = scene().Find(LevelFlowTemplates::kStartTransitionName) != nullptr;
    Show(!covered);
    revealed_ = !covered;
}

void HudReveal::Show(bool shown) {
    for (const engine::Ref<engine::GameObject>& part : hud)
        if (part && part->activeSelf() != shown) part->SetActive(shown);
}

}  // namespace taptail
