#include "game/core/LevelFlowTemplates.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/util/InOutSprite.h"

namespace taptail {

engine::Prefab LevelFlowTemplates::StartTransition() {
    return {"StartTransition", [](engine::GameObject& root) {
                root.AddComponent<InOutSprite>().sprite = "UI/TransitionFrame";
            }};
}

engine::Prefab LevelFlowTemplates::StarFragment() {
    return {"StarFragmentFly", [](engine::GameObject& root) {
                auto& renderer = root.AddComponent<engine::SpriteRenderer>();
                renderer.sprite = "HUD/StarFragment";
                renderer.sortingLayerName = "UI";
            }};
}

}  // namespace taptail
