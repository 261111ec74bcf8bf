#include "game/boosters/ToolkitManager.h"

#include "engine/clock/ClockRegistry.h"
#include "engine/core/Engine.h"
#include "game/boosters/GameClocks.h"
#include "game/core/Common.h"

namespace taptail {

void ToolkitManager::ResetToolkitLife() {
    if (engine::GlobalClock* monster = engine().clocks().Get(GameClocks::Monster))
        monster->SetLocalTimeScale(1);
    if (Common* common = Common::ShareInstance()) common->isImmortal = false;
}

}  // namespace taptail
