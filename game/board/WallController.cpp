/*
 * Answers a snake head's touch with a splash or smoke, then takes a life.
 */
#include "game/board/WallController.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardElement.h"
#include "game/core/ISnakeHead.h"
#include "game/core/Settings.h"
#include "game/progress/MapManager.h"

namespace taptail {

void WallController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other)) return;
    if (auto* snake = other.gameObject().GetComponent<ISnakeHead>()) {
        const MapManager* map = MapManager::Instance();
        // The third chapter's walls stand in water.
        if (map && map->currentLevelPlayed > Settings::Chapter3Level)
            snake->AddWater();
        else
            snake->AddSmoke();
    }
    // Stands outside the component check, so a head without ISnakeHead loses its life too, just
    // without the effect. With no map manager the effect is smoke.
    BoardElement::LoseLife(other.gameObject());
}

}  // namespace taptail
