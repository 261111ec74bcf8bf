/*
 * Hides the indicator by deactivating the object it sits on.
 */
#include "game/screens/MainActivityIndicator.h"

#include "engine/scene/GameObject.h"

namespace taptail {

void MainActivityIndicator::CloseCanvas() {
    gameObject().SetActive(false);
}

}  // namespace taptail
