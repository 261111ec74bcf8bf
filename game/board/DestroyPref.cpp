#include "game/board/DestroyPref.h"

#include "engine/scene/Scene.h"

namespace taptail {

// Destroys the object this component sits on, and with it the component.
void DestroyPref::Destroy() {
    scene().Destroy(gameObject());
}

}  // namespace taptail
