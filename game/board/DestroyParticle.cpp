#include "game/board/DestroyParticle.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace taptail {

void DestroyParticle::Start() {
    float seconds = timeToDestoy;
    // A time that never comes would leave the effect for good.
    if (!std::isfinite(seconds) || seconds < 0) {
        engine::Log::Error("\"" + gameObject().name() + "\": bad timeToDestoy " +
                           std::to_string(seconds) + ", destroying it at once");
        seconds = 0;
    }
    StartRoutine(DestroyLater(seconds));
}

engine::Routine DestroyParticle::DestroyLater(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    scene().Destroy(gameObject());
}

}  // namespace taptail
