/*
 * Switches to Settings::PlayScene directly through the engine.
 */
#include "game/screens/GUIEvent.h"

#include "engine/core/Engine.h"
#include "game/core/Settings.h"

namespace taptail {

void GUIEvent::Replay() {
    engine().LoadScene(Settings::PlayScene);
}

}  // namespace taptail
