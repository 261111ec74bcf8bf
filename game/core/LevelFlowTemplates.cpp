/*
 * Builds two prefabs in code, each a name plus a function that puts the components on the root
 * object when the prefab is instantiated.
 */
#include "game/core/LevelFlowTemplates.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/util/GameSprites.h"
#include "game/util/InOutSprite.h"

namespace taptail {

engine::Prefab LevelFlowTemplates::StartTransition() {
    return {kStartTransitionName, [](engine::GameObject& root) {
                root.AddComponent<engine::MeshFilter>();
                root.AddComponent<engine::MeshRenderer>();
                auto& cover = root.AddComponent<InOutSprite>();
                cover.SetSprite(GameSprites::Get("UI/TransitionFrame"));
                cover.SetSortingLayerIndex(engine::SortingLayers::IndexOf("UI"));
                // Above everything else on the board's top layer.
                cover.SetSortingOrder(100);
                // Runs last, once the sprite, the layer and the order are all set on the cover.
                cover.Validate();
            }};
}

engine::Prefab LevelFlowTemplates::StarFragment() {
    return {"StarFragmentFly", [](engine::GameObject& root) {
                auto& renderer = root.AddComponent<engine::SpriteRenderer>();
                // Sprite and layer are given by name here, where the transition's cover takes its
                // sprite from GameSprites and its layer as an index.
                renderer.sprite = "HUD/StarFragment";
                renderer.sortingLayerName = "UI";
            }};
}

}  // namespace taptail
